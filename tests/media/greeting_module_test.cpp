/*
 * Opens the greeting clips of one lesson and compares their runs with known Playthrough values:
 * the first rests until its button is clicked, the others run by themselves.
 */
#include <gtest/gtest.h>

#include "media_course.h"

TEST(GreetingModule, TheFirstStopsSoundsOnArrivalAndWaitsForItsButton) {
    MediaCourse course{"Unit_1_1_3", "loader_1_1"};
    course.tick();
    // The values are the stop frame, the frames with a sound stop and the number of players, so
    // the clip rests on 1, stops all sounds there once and shows no video.
    EXPECT_EQ(course.playThrough("greeting_1"), (Playthrough{1, {1}, 0}));

    course.click("greeting_1/con_startBtn");
    EXPECT_EQ(course.playThrough("greeting_1"), (Playthrough{8, {}, 2}));
}

TEST(GreetingModule, TheOthersPlayOnArrival) {
    const struct {
        std::string loader, clip;
        Playthrough expected;
    } cases[] = {
        {"con_loader_2_11", "greeting_2", {7, {}, 2}},
        {"con_loader_3_12", "greeting_3/bl_3_2", {47, {}, 1}},
    };
    for (const auto& [loader, clip, expected] : cases) {
        MediaCourse course{"Unit_1_1_3", loader};
        course.tick();
        EXPECT_EQ(course.playThrough(clip), expected) << clip;
    }
}
