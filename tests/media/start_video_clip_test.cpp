/*
 * Clicks the start buttons of video clips and checks what follows: where the clip stops, when it
 * silences sounds, how many players it shows and what becomes of them when it is replayed or left.
 * Frames and video time are checked apart, since a clip may rest on a frame while its video plays
 * on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "media_course.h"

TEST(StartVideoClip, WaitsWithoutAPlayerThenRunsToItsStop) {
    // As an example, {219, {10, 219}, 1} is a clip that stops on 219, stops all sounds on 10 and
    // on 219 and shows one player.
    const struct {
        std::string module, clip, button;
        Playthrough expected;
    } cases[] = {
        {"Unit_6_4_6", "loader_1_1", "start", {2, {}, 1}},
        {"Unit_23_4_6", "movi_01_1", "start", {2, {2}, 1}},
        {"vocabulary", "voc_01_1", "start", {2, {}, 0}},
        {"Unit_18_4_6", "am_am_1", "start", {83, {}, 1}},
        {"Unit_2_4_6", "loader_1_1", "con_startBtn", {228, {228}, 1}},
        {"Unit_4_4_6", "loader_1_1", "start", {219, {10, 219}, 1}},
        {"Unit_13_1_3", "loader_1_1", "start", {171, {}, 8}},
        {"Unit_27_4_6", "_1sat_movi_1", "start", {224, {83, 113, 143, 174, 224}, 5}},
    };
    for (const auto& [module, clip, button, expected] : cases) {
        SCOPED_TRACE(module);
        MediaCourse course{module, clip};
        course.tick(30);
        EXPECT_EQ(course.frame(clip), 1);
        // There must be no player at all before the click, not even a paused one.
        EXPECT_TRUE(course.players(clip).empty());

        // playThrough() takes the log as it finds it, so a sound stop from the wait would be
        // counted on the first frame of the run.
        course.forgetEvents();
        course.click(clip + "/" + button);
        EXPECT_EQ(course.playThrough(clip), expected);
        EXPECT_EQ(course.faults(), Lines{});
    }
}

TEST(StartVideoClip, ItsVideoPlaysOnWhileItRests) {
    MediaCourse course{"Unit_6_4_6", "loader_1_1"};
    course.click("loader_1_1/start");
    course.tick(12);
    EXPECT_EQ(course.frame("loader_1_1"), 2);
    // Twelve ticks are about one second of video here, while the timeline itself stays on 2.
    EXPECT_NEAR(course.video("loader_1_1").position, 1, 0.1);
    EXPECT_EQ(course.playing(), Lines{course.video("loader_1_1").file});
}

TEST(StartVideoClip, TheSecondOfTwoPlayersWaitsForItsPlayButton) {
    MediaCourse course{"Unit_9_1_3", "_1_at_1"};
    course.click("_1_at_1/start");
    course.tick(6);
    const auto players = course.players("_1_at_1");
    // An ASSERT, because the lines below index both players and must not run if one is absent. The
    // list is bottom first, so it is the upper player that waits.
    ASSERT_EQ(players.size(), 2u);
    EXPECT_FALSE(videoStatusOf(*players[0]).paused);
    EXPECT_TRUE(videoStatusOf(*players[1]).paused);
    EXPECT_EQ(videoStatusOf(*players[1]).position, 0);
}

TEST(StartVideoClip, TheAgainButtonReplaysTheEndOfTheRunWithANewPlayer) {
    MediaCourse course{"Unit_19_4_6", "unit_19_1"};
    course.click("unit_19_1/start");
    course.tickUntilStopped("unit_19_1");
    // Lets the first video move on from 0, so that position 0 at the end can only belong to a new
    // start.
    course.tick(12);

    course.click("unit_19_1/button_13");
    EXPECT_EQ(course.frame("unit_19_1"), 4);
    EXPECT_EQ(course.playThrough("unit_19_1"), (Playthrough{10, {}, 1}));
    EXPECT_EQ(course.video("unit_19_1").position, 0);
}

TEST(StartVideoClip, LeavingEndsTheVideoAndComingBackWaitsAgain) {
    MediaCourse course{"Unit_18_4_6", "am_am_1"};
    course.click("am_am_1/start");
    course.tick(12);
    // Kept now, because the clip cannot be asked for its player once the slide has been left.
    const std::string file = course.video("am_am_1").file;

    course.click("nxt_btn");
    // The next slide may play something of its own, so only this file is looked for.
    EXPECT_EQ(std::ranges::count(course.playing(), file), 0);

    course.click("pre_btn");
    course.tick(30);
    EXPECT_EQ(course.frame("am_am_1"), 1);
    EXPECT_TRUE(course.players("am_am_1").empty());
}
