/*
 * Follows the first screen, which loads in_ani and offers only the skip button. The intro needs a
 * tick to arrive, then plays inside its loader while the shell's own timeline waits on frame 1.
 * Skipping must remove it and its sound, whatever it was doing, and lead to frame 10.
 */
#include <gmock/gmock.h>

#include "shell_course.h"

using testing::UnorderedElementsAre;

TEST(IntroScreen, PlaysTheIntroToItsEndAndWaitsForTheChild) {
    ShellCourse course;
    EXPECT_THAT(course.events(), UnorderedElementsAre("load in_ani", "stopAllSounds"));
    EXPECT_EQ(course.offered(), Names{"skip"});

    course.tick();
    EXPECT_EQ(course.frame("loader_101_4/in_ani"), 1);
    EXPECT_EQ(course.playing().size(), 1u);

    // More ticks than the intro needs, so it has to hold on 661 and not start over.
    course.tick(700);
    EXPECT_EQ(course.frame("in_ani"), 661);
    EXPECT_FALSE(course.running("in_ani"));
    EXPECT_EQ(course.frame(), 1);
    EXPECT_EQ(course.faults(), Lines{});
}

TEST(IntroScreen, CanBeSkippedAtAnyMoment) {
    const struct {
        std::string why;
        int ticks;
    } cases[] = {{"before the intro has loaded", 0}, {"while it plays", 20}, {"after it has stopped", 700}};
    // With 0 ticks the module has not arrived, and it must not turn up after the skip.
    for (const auto& [why, ticks] : cases) {
        ShellCourse course;
        course.tick(ticks);
        course.go({"skip"});
        EXPECT_EQ(course.frame(), 10) << why;
        EXPECT_FALSE(course.find("in_ani")) << why;
        EXPECT_EQ(course.playing(), Lines{}) << why;
    }
}

TEST(IntroScreen, ComesBackFromItsStartByTheIntroButton) {
    ShellCourse course;
    course.tick(20);
    course.go({"skip", "in_start"});
    EXPECT_EQ(course.offered(), Names{"skip"});

    course.tick();
    EXPECT_EQ(course.frame("in_ani"), 1);

    course.go({"skip", "uBtn_30"});
    EXPECT_EQ(course.frame(), 534);
}
