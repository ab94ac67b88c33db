/*
 * Follows rhyme clips through their two runs, the intro that starts by itself and the rhyme that
 * starts on a click on button_15, and checks that a return to the slide begins with the intro
 * again.
 */
#include <gtest/gtest.h>

#include "media_course.h"

TEST(RhymeClip, PlaysItsIntroAtOnceAndItsRhymeOnTheClick) {
    const struct {
        std::string module, clip;
        Playthrough intro, rhyme;
    } cases[] = {
        {"Unit_11_1_3", "rhyme_03_22", {114, {72}, 1}, {115, {115}, 1}},
        {"Unit_13_4_6", "asa_1", {95, {}, 1}, {96, {}, 1}},
    };
    for (const auto& [module, clip, intro, rhyme] : cases) {
        SCOPED_TRACE(module);
        MediaCourse course{module, clip};
        EXPECT_EQ(course.playThrough(clip), intro);
        // Shows that the clip stays on its stop frame and does not slip into the rhyme without the
        // click.
        course.tick(30);
        EXPECT_EQ(course.frame(clip), intro.stopFrame);
        // Must be read before the click, because the rhyme's player takes the place of the
        // intro's.
        const std::string introFile = course.video(clip).file;

        course.click(clip + "/button_15");
        EXPECT_EQ(course.playThrough(clip), rhyme);
        course.tick(6);
        EXPECT_NE(course.video(clip).file, introFile);
        // In the first case all sounds are stopped on 115, the frame on which the rhyme's run
        // rests, and its video must still be the one thing playing.
        EXPECT_EQ(course.playing(), Lines{course.video(clip).file}) << "stopping all sounds spares the rhyme";
    }
}

TEST(RhymeClip, ComingBackStartsTheIntroOver) {
    MediaCourse course{"Unit_9_4_6", "rhyme_48"};
    course.tickUntilStopped("rhyme_48");
    course.click("rhyme_48/button_15");

    course.leaveAndComeBack("rhyme_48");
    course.forgetEvents();
    EXPECT_EQ(course.playThrough("rhyme_48"), (Playthrough{71, {49}, 1}));
}
