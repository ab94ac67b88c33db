/*
 * Steps clips frame by frame up to the moment when one of them moves its parent board on, and
 * checks the board on both sides of that tick. BoardCourse opens the lesson at the board, and the
 * ticks then drive board and clips together. One case waits for a click instead of moving by
 * itself.
 */
#include <gtest/gtest.h>

#include "board_course.h"

TEST(ParentStep, IntroBringsItsSoundBoardToLifeOnEveryVisit) {
    BoardCourse course{"Unit_14_4_6", "day_02_21"};
    for (int visit = 0; visit < 2; ++visit) {
        // Ticks the difference, not a fixed number, because the intro may already be some frames
        // in when the board shows: from frame 3 it takes 18 ticks to reach 21.
        course.tick(21 - course.frame("_2nd_22"));
        EXPECT_EQ(course.boardFrame(), 1);
        EXPECT_FALSE(course.reachable(course.part("button_19")));
        course.tick();
        EXPECT_EQ(course.boardFrame(), 2);

        course.tick(100);
        EXPECT_EQ(course.tap("button_19"), Lines{"play snd/put_n.mp3"});
        course.leaveAndComeBack();
    }
}

TEST(ParentStep, IntrosHandOverInTurnAndNeverPullTheGameBack) {
    const struct {
        std::string clip;
        int moveFrame, gameFrame;
    } intros[] = {{"bg_22", 19, 1}, {"all_2_24", 10, 2}, {"ani_1_39", 152, 3}};
    BoardCourse course{"Unit_19_1_3", "unt_1_21"};
    for (const auto& [clip, moveFrame, gameFrame] : intros) {
        // Stops one frame short of the move: with bg_22 on frame 1 that is 19 - 1 - 1 = 17 ticks,
        // to frame 18.
        course.tick(moveFrame - 1 - course.frame(clip));
        EXPECT_EQ(course.boardFrame(), gameFrame) << clip;
        course.tick();
        ASSERT_EQ(course.boardFrame(), gameFrame + 1) << clip;
    }
    // Time enough for an intro that still plays to send the board back, if it could.
    course.tick(200);
    EXPECT_EQ(course.boardFrame(), 4);
}

TEST(ParentStep, BagOpensOnlyOnAClickAfterItsIntro) {
    BoardCourse course{"Unit_21_1_3", "circle_bag"};
    course.tickUntilReachable("in_4/button_15");
    EXPECT_EQ(course.frame("in_4"), 85);
    course.tick(100);
    EXPECT_EQ(course.boardFrame(), 1);

    // Kept so that the click can be shown to move the board and not the slide around it.
    const int slideFrame = course.frame();
    course.click("in_4/button_15");
    course.tick(100);
    EXPECT_EQ(course.boardFrame(), 2);
    EXPECT_EQ(course.frame(), slideFrame);
}
