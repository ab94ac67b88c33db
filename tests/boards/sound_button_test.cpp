/*
 * Clicks single sound buttons, plain and animated, and looks at what is left playing or where the
 * animation stands. For the plain ones the point is whether a click first stops what is sounding
 * or adds to it, so the clicks follow closely and the sounds in play are counted. The animated
 * ones must rest on frame 1, run to their stop on every click, and be back on frame 1 at the next
 * visit.
 */
#include <gmock/gmock.h>

#include "board_course.h"

TEST(SoundButton, SecondClickCutsOrJoinsTheFirst) {
    // The number of times the sound is playing after two clicks: 1 if the second click stopped the
    // first playback, 2 if both go on together.
    constexpr int cuts = 1, joins = 2;
    const struct {
        std::string module, clip, button, sound;
        int playbacks;
    } cases[] = {
        {"Unit_1_4_6", "a_1_6", "a", "snd/a_ant.mp3", cuts},
        {"Unit_1_4_6", "b_1_8", "b", "snd/b_bat.mp3", joins},
        {"Unit_2_4_6", "j_1_14", "button_5", "snd/j_jeep.mp3", joins},
        {"Unit_3_1_3", "line_2_40", "line_2", "snd/stand_up.mp3", joins},
        {"Unit_3_1_3", "line_5_43", "line_5", "snd/stand_down.mp3", cuts},
        {"Unit_3_4_6", "o_1_14", "o", "snd/o_orange.mp3", cuts},
        {"Unit_4_4_6", "q_1_7", "quail", "snd/q_quail.mp3", cuts},
        {"Unit_4_4_6", "r_1_9", "rose", "snd/r_rose.mp3", joins},
    };
    for (const auto& [module, clip, button, sound, playbacks] : cases) {
        BoardCourse course{module, clip};
        course.tap(button);
        // A bare click skips the wait inside tap, so the first playback has no time to end.
        course.click(course.part(button));
        EXPECT_EQ(std::ranges::count(course.playing(), sound), playbacks) << clip;
    }
}

TEST(SoundButton, StopFirstCutsTheWordsOfOtherButtons) {
    BoardCourse course{"Unit_1_4_6", "a_1_6"};
    // With the guide silent, the list below holds nothing but the words of the buttons.
    course.tickUntilSilent();
    course.click("b_1_8/b");
    // Cuts the word of b. The next button, e, does not cut, so a and e are left; their order in
    // the list does not matter.
    course.click("a_1_6/a");
    course.click("e_1_14/e");
    EXPECT_THAT(course.playing(), testing::UnorderedElementsAre("snd/a_ant.mp3", "snd/e_egg.mp3"));
}

TEST(AnimatedSoundButton, SpeaksAndPlaysToItsStopOnEveryClick) {
    const struct {
        std::string module, clip, button, event;
        int stopFrame;
    } cases[] = {
        {"Unit_20_4_6", "tex_1m_5", "button_01", "play snd/five_circles.mp3", 27},
        {"Unit_20_4_6", "tex_2m_7", "button_2", "play snd/three_triangle.mp3", 11},
        {"Unit_28_1_3", "btn_3_11", "button_3", "play snd/7.mp3", 14},
        {"Unit_28_1_3", "btn_4_13", "button_4", "play snd/17.mp3", 15},
        {"Unit_28_1_3", "btn_5_15", "button_5", "play snd/17.mp3", 15},
        {"Unit_29_1_3", "goose_1_27", "button_1", "play snd/gouse.mp3", 2},
    };
    for (const auto& [module, clip, button, event, stopFrame] : cases) {
        SCOPED_TRACE(clip);
        BoardCourse course{module, clip};
        // Without a click the animation must not set off by itself.
        course.tick(40);
        EXPECT_EQ(course.boardFrame(), 1);
        for (int click = 0; click < 2; ++click) {
            EXPECT_EQ(course.tap(button), Lines{event});
            // More than the longest animation needs, which stops on frame 27. The second round
            // therefore starts from the stop frame, not from frame 1.
            course.tick(40);
            EXPECT_EQ(course.boardFrame(), stopFrame);
        }
        course.leaveAndComeBack();
        EXPECT_EQ(course.boardFrame(), 1);
    }
}

TEST(AnimatedSoundButton, ClickInMidAnimationStartsItAgain) {
    BoardCourse course{"Unit_28_1_3", "btn_01_6"};
    course.tap("button_1");
    // Frame 6 lies inside the animation, so finding frame 2 after the click proves a restart and
    // not a clip that played on.
    course.tickUntilFrame(6);
    EXPECT_EQ(course.tap("button_1"), Lines{"play snd/2.mp3"});
    EXPECT_EQ(course.boardFrame(), 2);
    EXPECT_TRUE(course.boardRunning());
}
