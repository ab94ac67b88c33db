/*
 * Puts the games through broken sounds, hasty clicks and a visit cut short. The sound tests damage
 * a copy of the course and check that a click still does the rest of its work. The others check
 * that clicks neither pile up nor carry over: a timeline moves on by one step, when the clip
 * behind it has ended, and not at all if the learner left before that.
 */
#include <gtest/gtest.h>

#include "board_course.h"
#include "support/course_copy.h"

namespace {

// The games in which a click starts a clip whose end moves a timeline on.
const struct Game {
    std::string module, board, button;
    std::string moved;  // empty for the lesson's main timeline
    // Where that timeline stands before the click, and where once the clip has ended.
    int frame, nextFrame;
} games[] = {
    {"Unit_9_4_6", "con_loader_2_23", "button_1", "con_loader_2_23", 1, 2},
    {"Unit_8_4_6", "ant_walk", "btn_1", "ant_walk", 1, 2},
    {"Unit_18_4_6", "mov_19_41", "button_1", "", 26, 27},
};

}  // namespace

TEST(BadSound, LeavesTheClickSilentWhileItsRevealPlays) {
    const struct {
        std::string why;
        void (*damage)(CourseCopy&);
    } cases[] = {
        {"missing", [](CourseCopy& copy) { copy.remove("snd/indigo.mp3"); }},
        {"empty", [](CourseCopy& copy) { copy.write("snd/indigo.mp3", ""); }},
        {"no sound", [](CourseCopy& copy) { copy.write("snd/indigo.mp3", std::string(4000, 'x')); }},
    };
    for (const auto& [why, damage] : cases) {
        SCOPED_TRACE(why);
        CourseCopy copy;
        damage(copy);
        BoardCourse course{"Unit_17_1_3", "ans_03_23", copy.folder()};

        // Only the first effect is compared. tap() lists started clips before events, so this one
        // leads whatever is noted about the sound.
        EXPECT_EQ(course.tap("button_15").at(0), "start ans_1");
        EXPECT_EQ(course.hidden(), Lines{"blink_1"});
        EXPECT_EQ(std::ranges::count(course.playing(), "snd/indigo.mp3"), 0);
        EXPECT_EQ(course.faults().size(), 1u);
        // The button beside it still has its sound, so the damage stays with the one file.
        EXPECT_EQ(course.tap("button_16"), (Lines{"start ans_2", "play snd/violet.mp3"}));
    }
}

TEST(BadSound, StillFlipsTheToggle) {
    CourseCopy copy;
    const std::string fox = copy.read("snd/fox.mp3");
    copy.remove("snd/fox.mp3");
    BoardCourse course{"Unit_24_4_6", "ani_02_21", copy.folder()};
    course.tap("button_3");
    // The file comes back after the first click, so from here on silence can only come from the
    // toggle.
    copy.write("snd/fox.mp3", fox);

    course.click("button_4");
    // This would play the fox if the silent first click had not counted. As it did, this is the
    // turn that switches off, and the next tap plays again.
    course.click("button_3");
    EXPECT_EQ(std::ranges::count(course.playing(), "snd/fox.mp3"), 0);
    EXPECT_EQ(std::ranges::count(course.playing(), "snd/cow.mp3"), 1);
    EXPECT_EQ(course.tap("button_3"), (Lines{"start ans_3", "play snd/fox.mp3"}));
}

TEST(RapidClicks, EachSpeakOnceOnEveryVisit) {
    BoardCourse course{"Unit_1_4_6", "ani_1_41"};
    for (int visit = 0; visit < 3; ++visit) {
        course.tickUntilReachable("button_1");
        course.forgetEvents();
        for (int click = 0; click < 50; ++click) course.click("button_1");
        // Clicks handled twice after a return would give 100 events on the second visit instead of
        // 50.
        EXPECT_EQ(course.events(), Lines(50, "play snd/ant.mp3"));
        course.leaveAndComeBack();
    }
}

TEST(RapidClicks, PutOffTheStepAndThenTakeOnlyOne) {
    for (const auto& [module, board, button, moved, frame, nextFrame] : games) {
        SCOPED_TRACE(board);
        BoardCourse course{module, board};
        // Each tap lets at least two ticks pass, so 30 of them take 60 or more. The timeline still
        // waits, because every click starts the clip afresh.
        for (int click = 0; click < 30; ++click) course.tap(button);
        EXPECT_EQ(course.frame(moved), frame);
        course.tick(200);
        EXPECT_EQ(course.frame(moved), nextFrame);
    }
}

TEST(LeavingInMidAnimation, DropsTheStepAndLeavesTheGamePlayable) {
    for (const auto& [module, board, button, moved, frame, nextFrame] : games) {
        SCOPED_TRACE(board);
        BoardCourse course{module, board};
        course.tap(button);
        // Five ticks are too few for the clip to end, so its step is still due when the board is
        // left.
        course.tick(5);
        course.leaveAndComeBack();
        // This is ample time for a step left over from the first visit to show itself.
        course.tick(200);
        EXPECT_EQ(course.frame(moved), frame);

        course.tap(button);
        course.tick(200);
        EXPECT_EQ(course.frame(moved), nextFrame);
        EXPECT_EQ(course.faults(), Lines{});
    }
}
