/*
 * Checks when video players come on inside clips and when they go: over whole runs, at their first
 * moment, on repeated clicks and after the slide is left. Whole runs are compared as Playthrough
 * values, while the finer tests tick step by step and look at the clip between ticks.
 */
#include <gtest/gtest.h>

#include "media_course.h"

TEST(VideoClip, PlaysThroughItsPlayersToItsStop) {
    const struct {
        std::string why, module, clip;
        Playthrough expected;
    } cases[] = {
        {"a plain clip stops no sound", "Unit_22_4_6", "ani_03_25", {78, {}, 2}},
        {"a sequence stops sounds at each segment", "Unit_24_1_3", "ani_3_25", {188, {90, 128, 157, 188}, 3}},
        {"this one spares them at its end", "Unit_22_4_6", "ani_01_18", {141, {58, 107}, 2}},
        {"this one has fewer segments than players", "Unit_22_4_6", "ani_02_22", {84, {50, 84}, 2}},
    };
    for (const auto& [why, module, clip, expected] : cases) {
        MediaCourse course{module, clip};
        EXPECT_EQ(course.playThrough(clip), expected) << why;
        EXPECT_EQ(course.faults(), Lines{}) << why;
    }
}

TEST(VideoClip, ItsPlayerComesOnAtItsMoment) {
    const struct {
        std::string why, module, clip;
        int frame;
    } cases[] = {
        {"at build", "Unit_20_4_6", "textt_23", 1},
        {"a holder", "Unit_7_1_3", "lodear_3_13", 1},
        {"at stop", "Unit_25_1_3", "text_3_27", 73},
    };
    for (const auto& [why, module, clip, frame] : cases) {
        MediaCourse course{module, clip};
        while (course.players(clip).empty() && course.frame(clip) < frame) course.tick();
        // The loop ends at the first player or at the expected frame. A player that comes too
        // early fails here, and one that has not come by then makes video() throw below.
        EXPECT_EQ(course.frame(clip), frame) << why;
        EXPECT_FALSE(course.video(clip).paused) << why;
    }
}

TEST(VideoAnswerClip, RestsUntilRevealedAndStartsOverOnEveryClick) {
    MediaCourse course{"Unit_26_4_6", "bg_23"};
    const std::string answer = "bg_23/ans_1", button = "bg_23/button_1";
    course.tick(30);
    EXPECT_EQ(course.frame(answer), 1);

    // Both rounds must look the same: no player for seven ticks, a new one at position 0 on the
    // eighth, and frame 10 three ticks later. The second click comes while the clip is on 10, so
    // it has to send it back to the start.
    for (int click = 0; click < 2; ++click) {
        course.click(button);
        course.tick(7);
        EXPECT_TRUE(course.players(answer).empty());
        course.tick();
        EXPECT_EQ(course.video(answer).position, 0);
        course.tick(3);
        EXPECT_EQ(course.frame(answer), 10);
        EXPECT_GT(course.video(answer).position, 0);
    }
    // The button reveals its own answer only; the other one still rests.
    EXPECT_EQ(course.frame("bg_23/ans_2"), 1);
}

TEST(VideoSequence, LeavingItHalfWayEndsItsSoundStops) {
    MediaCourse course{"Unit_22_4_6", "vob_28"};
    course.tick(80);
    course.click("pre_btn");
    course.forgetEvents();
    // Events of the leaving itself have been forgotten. These ticks give any sound stop that the
    // sequence still had ahead the time to go off, and none may.
    course.tick(256);
    EXPECT_EQ(course.events(), Lines{});
}
