/*
 * Clicks button_13 in a lesson and checks where the lesson then stands. In the table the click
 * goes back to an earlier frame of the same slide, and the run from there must end at the stop
 * where it began. The other tests leave the slide and return, or use a slide where the same button
 * leads onward.
 */
#include <gtest/gtest.h>

#include "lesson.h"

TEST(SlideReplayButton, PlaysTheEndOfItsSlideAgainAndChangesNothingElse) {
    const struct {
        std::string module;
        Place stop;
        int target;
    } cases[] = {
        {"Unit_10_1_3", {26, 2, "previous next replay"}, 25},
        {"Unit_1_4_6", {25, 2, "previous next replay"}, 18},
        {"Unit_29_1_3", {16, 1, "previous next replay"}, 15},
        {"Unit_17_1_3", {31, 3, "previous replay"}, 29},
        {"Unit_21_4_6", {22, 2, "previous"}, 21},
    };
    for (const auto& [module, stop, target] : cases) {
        SCOPED_TRACE(module);
        Lesson lesson{module, stop.slide};
        // The second round starts from what the first left behind. For Unit_10_1_3 each goes from
        // 26 to 25 and back to 26.
        for (int replay = 0; replay < 2; ++replay) {
            EXPECT_FALSE(lesson.clickCutsSound("button_13"));
            EXPECT_EQ(lesson.place(), (Place{target, stop.slide, stop.buttons}));
            lesson.tickUntilStopped();
            EXPECT_EQ(lesson.place(), stop);
        }
        EXPECT_EQ(lesson.faults(), Lines{});
    }
}

TEST(SlideReplayButton, WorksAgainWhenTheChildComesBack) {
    Lesson lesson{"Unit_10_1_3", 2};
    lesson.turn("button_13");
    lesson.turn("nxt_btn");
    EXPECT_EQ(lesson.frame(), 33);
    EXPECT_FALSE(lesson.find("button_13"));

    lesson.turn("pre_btn");
    lesson.click("button_13");
    EXPECT_EQ(lesson.frame(), 25);
}

TEST(SlideReplayButton, ActsAsNextWhereItsTargetIsTheNextSlidesEntry) {
    Lesson lesson{"Unit_2_1_3", 2};
    EXPECT_TRUE(lesson.clickCutsSound("button_13"));
    lesson.tickUntilStopped();
    EXPECT_EQ(lesson.place(), (Place{32, 3, "previous replay"}));
}
