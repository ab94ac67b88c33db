/*
 * Covers reveal boards that do more than start an answer: some sit behind a start button or an
 * intro, others hide a hint, the clicked button or the other answers. Each case clicks and
 * compares the effects, then the names of the hidden parts or the board's frame. What a click has
 * hidden lasts for the visit, so the order of clicks matters, and several cases leave and return
 * to see it undone.
 */
#include <gtest/gtest.h>

#include "board_course.h"

TEST(GatedReveal, TradesItsStartButtonForLiveCards) {
    const struct {
        std::string module, board, start, target;
        Lines effects;
    } cases[] = {
        {"Unit_3_1_3", "loader_1_1", "con_startBtn", "button_1", {"start ans_2", "play snd/look_at_the_board.mp3"}},
        {"Unit_3_1_3", "loader_1_1", "con_startBtn", "button_2", {"start ans_1", "play snd/stand_up_come_hear.mp3"}},
        {"Unit_7_4_6", "loader_1_1", "start", "but_6", {"start ans_6"}},
        {"Unit_9_4_6", "loader_1_1", "start", "button_9", {"start mov_10"}},
        {"Unit_17_4_6", "unit_17_1", "start", "button_2", {"start seven", "play snd/seven_bats.mp3"}},
        {"Unit_22_4_6", "movi_01_1", "start", "button_4", {"start ans_4", "play snd/tall.mp3"}},
    };
    for (const auto& [module, board, start, target, effects] : cases) {
        SCOPED_TRACE(module + "/" + target);
        BoardCourse course{module, board};
        // Time alone must not bring the cards to life.
        course.tick(50);
        EXPECT_FALSE(course.reachable(course.part(target)));

        course.tap(start);
        // The start button goes away as the board moves to frame 2, where the cards are live and
        // the board stays.
        EXPECT_FALSE(course.shown(course.part(start)));
        EXPECT_EQ(course.tap(target), effects);
        EXPECT_EQ(course.boardFrame(), 2);
    }
}

TEST(IntroReveal, IsDeafUntilItsIntroEnds) {
    BoardCourse course{"Unit_14_4_6", "Symbol1t_43"};
    course.tick(50);
    EXPECT_EQ(course.boardFrame(), 10);
    // Taken on the first visit, when the button is live, to be clicked on the second while the
    // intro still runs.
    const Point place = course.pointOf(course.part("button_15"));

    course.leaveAndComeBack();
    // Frame 9 is the last deaf one; a single tick later, on 10, the same point starts the answer.
    course.tickUntilFrame(9);
    EXPECT_EQ(course.tapAt(place), Lines{});
    course.tick();
    EXPECT_EQ(course.tapAt(place), (Lines{"start ans_1", "play snd/3.mp3"}));
}

TEST(IntroReveal, BehindAGateCutsSoundsTwiceAndNeverAgain) {
    BoardCourse course{"Unit_24_1_3", "sec_13_1"};
    course.tap("start");
    std::vector<int> cutsOn;
    // Runs well past frame 121, so a stop that came again while the board rests there would add a
    // third entry.
    for (int ticks = 0; ticks < 200; ++ticks) {
        EXPECT_EQ(course.reachable(course.part("btn_5")), course.boardFrame() == 121) << course.boardFrame();
        // Clears the list before each tick, so that a stop found after it belongs to the frame
        // just reached.
        course.forgetEvents();
        course.tick();
        if (std::ranges::count(course.events(), "stopAllSounds")) cutsOn.push_back(course.boardFrame());
    }
    EXPECT_EQ(cutsOn, (std::vector{26, 121}));
    EXPECT_EQ(course.tap("btn_5"), (Lines{"start ans_5", "play snd/fox.mp3"}));
}

TEST(HintHidingReveal, HidesItsHintForTheRestOfTheVisit) {
    const struct {
        std::string module, board, target, hint;
        Lines effects;
    } cases[] = {
        {"Unit_17_1_3", "ans_03_23", "button_15", "blink_1", {"start ans_1", "play snd/indigo.mp3"}},
        {"Unit_17_1_3", "ans_03_23", "button_22", "blink_1", {"start ans_1"}},
        {"Unit_18_4_6", "look_01_23", "button_4", "sad", {"start ans_4"}},
        {"Unit_19_1_3", "com_71", "button_1", "blink_1", {"start ans_2"}},
        {"Unit_19_1_3", "com_71", "button_2", "blink_1", {"start ans_1"}},
    };
    for (const auto& [module, board, target, hint, effects] : cases) {
        SCOPED_TRACE(board + "/" + target);
        BoardCourse course{module, board};
        // The second click shows that the hint stays hidden and does not come back in turn.
        for (int click = 0; click < 2; ++click) {
            EXPECT_EQ(course.tap(target), effects);
            EXPECT_EQ(course.hidden(), Lines{hint});
        }
        course.leaveAndComeBack();
        EXPECT_TRUE(course.shown(course.part(hint)));
    }
}

TEST(SelfHidingReveal, EachButtonWorksOncePerVisit) {
    BoardCourse course{"Unit_7_4_6", "loader_1_26"};
    course.tickUntilReachable(course.part("but_2"));
    // Remembered before the click, because the button is hidden afterwards and tap would have
    // nothing to reach.
    const Point place = course.pointOf(course.part("but_2"));
    EXPECT_EQ(course.tapAt(place), Lines{"start ans_2"});
    // Takes ans_2 past frame 2, so that if the spot still worked, its new start would show in the
    // next result.
    course.tick(3);
    EXPECT_EQ(course.tapAt(place), Lines{});
    EXPECT_EQ(course.tap("but_6"), Lines{"start ans_6"});
    // Hidden buttons add up over the visit, in the order of their names.
    EXPECT_EQ(course.hidden(), (Lines{"but_2", "but_6"}));

    course.leaveAndComeBack();
    EXPECT_EQ(course.hidden(), Lines{});
    EXPECT_EQ(course.tap("but_2"), Lines{"start ans_2"});
}

TEST(ExclusiveReveal, ShowsOnlyTheLastOfSixChosen) {
    // The third click returns to an answer that the second one hid, which must show again. The
    // fourth repeats the choice and must not hide its own answer.
    const struct {
        std::string target;
        Lines effects, hidden;
    } clicks[] = {
        {"btn_3", {"start ans_3", "play snd/pond.mp3"}, {"ans_1", "ans_2", "ans_4", "ans_5", "ans_6"}},
        {"btn_5", {"start ans_5", "play snd/den.mp3"}, {"ans_1", "ans_2", "ans_3", "ans_4", "ans_6"}},
        {"btn_3", {"start ans_3", "play snd/pond.mp3"}, {"ans_1", "ans_2", "ans_4", "ans_5", "ans_6"}},
        {"btn_3", {"start ans_3", "play snd/pond.mp3"}, {"ans_1", "ans_2", "ans_4", "ans_5", "ans_6"}},
    };
    BoardCourse course{"Unit_24_4_6", "unit_24_1_1"};
    course.tap("start");
    // Nothing is hidden before the first choice, so the hiding below comes from the clicks.
    EXPECT_EQ(course.hidden(), Lines{});
    for (const auto& [target, effects, hidden] : clicks) {
        EXPECT_EQ(course.tap(target), effects);
        EXPECT_EQ(course.hidden(), hidden) << target;
    }
}

TEST(ExclusiveReveal, PairLeavesTheOtherAnswersAlone) {
    // Each list of hidden parts must hold exactly one name, the partner's, which shows that the
    // remaining answers are left as they were.
    const struct {
        std::string board, firstButton, firstAnswer, secondButton, secondAnswer;
    } cases[] = {
        {"que_1_41", "button_1", "ans_1", "button_2", "ans_2"},
        {"sad_58", "button_3", "ans_3", "button_4", "ans_4"},
    };
    for (const auto& [board, firstButton, firstAnswer, secondButton, secondAnswer] : cases) {
        BoardCourse course{"Unit_27_1_3", board};
        EXPECT_EQ(course.tap(firstButton), Lines{"start " + firstAnswer});
        EXPECT_EQ(course.hidden(), Lines{secondAnswer});
        EXPECT_EQ(course.tap(secondButton), Lines{"start " + secondAnswer});
        EXPECT_EQ(course.hidden(), Lines{firstAnswer});
    }
}
