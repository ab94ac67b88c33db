/*
 * Checks when the buttons of sound boards come to life and which sound each one plays. Some boards
 * are live at once, some after an intro has run to a certain frame, and some after a click on
 * their start button. The cases probe a button before that moment and after it, then turn away and
 * return to see that the wait begins anew. They use tapAt on a remembered point where the button
 * can't yet be reached by name.
 */
#include <gtest/gtest.h>

#include "board_course.h"

TEST(SoundBoard, EachButtonSpeaksItsOwnSentenceOverTheOthers) {
    const std::pair<std::string, std::string> buttons[] = {
        {"button_1", "snd/she_is_pelka.mp3"},      {"button_2", "snd/she_is_7_years_old.mp3"},
        {"button_3", "snd/she_is_in_class_2.mp3"}, {"button_4", "snd/he_is_dunmo.mp3"},
        {"button_5", "snd/he_is_7_yeas_old.mp3"},  {"button_6", "snd/he_is_in_class_2.mp3"},
    };
    BoardCourse course{"Unit_10_4_6", "movi_02_32"};
    // No word is given time to end, and each tap reports its own play event with no stopAllSounds
    // before it.
    for (const auto& [button, sound] : buttons) EXPECT_EQ(course.tap(button), Lines{"play " + sound});
}

TEST(SoundBoard, StopFirstBoardSpeaksOneWordAtATime) {
    BoardCourse course{"Unit_5_1_3", "lodear_3_14"};
    // The guide's voice would otherwise count among the sounds playing below.
    course.tickUntilSilent();
    course.tap("button_4");
    // Cuts the word of button_4, so that a single sound is left.
    course.click(course.part("button_1"));
    EXPECT_EQ(course.playing(), Lines{"snd/he_'s.mp3"});
}

TEST(SoundBoard, IsDeafUntilItsIntroEndsOnEveryVisit) {
    const struct {
        std::string module, board, target, event;
        int wiringFrame;
    } cases[] = {
        {"Unit_13_1_3", "Symbol6_22", "button_15", "play snd/saturday_g.mp3", 11},
        {"Unit_16_4_6", "color_26", "button_25", "play snd/violet.mp3", 11},
        {"Unit_17_1_3", "movi_6_13", "button_29", "play snd/red.mp3", 31},
    };
    for (const auto& [module, board, target, event, wiringFrame] : cases) {
        SCOPED_TRACE(board);
        BoardCourse course{module, board};
        course.tick(100);
        EXPECT_EQ(course.boardFrame(), wiringFrame);
        // Measured while the button is there, because the second visit clicks this spot before the
        // button works.
        const Point place = course.pointOf(course.part(target));

        course.leaveAndComeBack();
        // One frame before the buttons are wired the click does nothing and the cursor stays an
        // arrow; one tick later the same point speaks.
        course.tickUntilFrame(wiringFrame - 1);
        EXPECT_EQ(course.tapAt(place), Lines{});
        EXPECT_EQ(course.cursor(), Cursor::Arrow);
        course.tick();
        EXPECT_EQ(course.tapAt(place), Lines{event});
    }
}

TEST(SoundBoard, WaitsAtItsGateOnEveryVisit) {
    const struct {
        std::string module, board, target, event;
    } cases[] = {
        {"Unit_11_4_6", "look_1", "button_19", "play snd/leg_n.mp3"},
        {"Unit_12_4_6", "loader_1_1", "button_26", "play snd/knee_n.mp3"},
        {"Unit_14_4_6", "day_1_1", "yellow", "play snd/sun_n.mp3"},
        {"Unit_26_4_6", "sec_1_1", "button_23", "play snd/in_the_morning.mp3"},
    };
    for (const auto& [module, board, target, event] : cases) {
        SCOPED_TRACE(board);
        BoardCourse course{module, board};
        // Shows that waiting does not open the gate; the click on start does.
        course.tick(50);
        EXPECT_FALSE(course.reachable(course.part(target)));

        course.tap("start");
        EXPECT_FALSE(course.shown(course.part("start")));
        EXPECT_EQ(course.tap(target), Lines{event});
        EXPECT_EQ(course.boardFrame(), 2);

        // Leaves forward and returns, the opposite way to leaveAndComeBack, and the board has to
        // be back on frame 1 with its start button.
        course.click("nxt_btn");
        course.click("pre_btn");
        course.tickUntilReachable(course.part("start"));
        EXPECT_EQ(course.boardFrame(), 1);
    }
}

TEST(SoundBoard, SpeaksBeforeItsLongStretchHasEnded) {
    BoardCourse course{"Unit_5_4_6", "loader_1_1"};
    course.tap("start");
    course.tickUntilFrame(247);
    EXPECT_FALSE(course.reachable(course.part("button_1")));

    // Frame 248 is the first with live buttons. The board plays on from there to 267, and its
    // buttons work during that stretch as well as at its end.
    course.tick();
    EXPECT_EQ(course.tapAt(course.pointOf(course.part("button_1"))),
              (Lines{"stopAllSounds", "play snd/u_umbrell.mp3"}));
    EXPECT_TRUE(course.boardRunning());

    course.tick(100);
    EXPECT_EQ(course.boardFrame(), 267);
    EXPECT_EQ(course.tap("button_5"), (Lines{"stopAllSounds", "play snd/y_yo-yo.mp3"}));
}

TEST(SoundBoard, PlainClipSpeaksWithoutAHand) {
    BoardCourse course{"Unit_19_1_3", "loader_1_1"};
    course.tap("start");
    // The clip answers a click as a button does, but leaves the cursor an arrow; button_17 in the
    // same parent shows the hand.
    EXPECT_EQ(course.tap("all_obj_5/movieClip_16"), Lines{"play snd/circle.mp3"});
    EXPECT_EQ(course.frame("all_obj_5"), 33);
    EXPECT_EQ(course.cursor(), Cursor::Arrow);
    course.hover("all_obj_5/button_17");
    EXPECT_EQ(course.cursor(), Cursor::Hand);
}
