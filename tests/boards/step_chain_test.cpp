/*
 * Follows a chain of clips, each of which stops for a click and, on its last frame, moves the
 * board to the next. The five steps run in one visit and in order, with the expected board frame
 * counted along. After the last one the board plays on by itself and comes to rest at the
 * beginning.
 */
#include <gtest/gtest.h>

#include "board_course.h"

TEST(StepChain, EachStepWaitsForItsClickAndHandsOverAtItsEnd) {
    const struct {
        std::string clip, button;
        int waitFrame, endFrame;
    } steps[] = {
        {"ed_01_38", "btn_1", 1, 25}, {"tt_44", "btn_2", 55, 100},     {"ttt_2_47", "btn_3", 10, 50},
        {"tt_3_49", "btn_4", 10, 60}, {"tt_antt_50", "btn_6", 10, 60},
    };
    BoardCourse course{"Unit_8_4_6", "ant_walk"};
    int frame = 1;
    for (const auto& [clip, button, waitFrame, endFrame] : steps) {
        SCOPED_TRACE(clip);
        course.tickUntilReachable(course.part(button));
        EXPECT_EQ(course.frame(clip), waitFrame) << "nothing looks clickable in the intro";
        // Far longer than a step takes, to show that the clip really stands still.
        course.tick(150);
        EXPECT_EQ(course.frame(clip), waitFrame);

        // No clip is sent to frame 2 and no sound is played.
        EXPECT_EQ(course.tap(button), Lines{});
        // Ends one frame before the hand-over: tt_44 waits on 55 and ends on 100, so it gets 100 -
        // 1 - 55 = 44 ticks.
        course.tick(endFrame - 1 - course.frame(clip));
        EXPECT_EQ(course.boardFrame(), frame);
        course.tick();
        ASSERT_EQ(course.boardFrame(), ++frame);
        EXPECT_FALSE(course.shown(course.part(button))) << "it would lead backwards";
    }
    EXPECT_TRUE(course.boardRunning());
    course.tickUntilStopped("ant_walk");
    EXPECT_EQ(course.boardFrame(), 1) << "after the picnic the walk starts over";
    EXPECT_TRUE(course.reachable(course.part("btn_1")));
}
