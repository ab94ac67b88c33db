/*
 * Clicks buttons on reveal boards and compares what each click sets off: the answer clip that goes
 * to frame 2, then the sound. The tables hold the answer per button because the numbers often
 * differ, as where button_1 starts ans_2. The toggling board also depends on how many clicks a
 * button has had in this visit, so its cases click in a fixed order and leave the slide to begin
 * the count again.
 */
#include <gtest/gtest.h>

#include "board_course.h"

TEST(PlainReveal, ClickPlaysItsOwnAnswerAndWord) {
    const struct {
        std::string module, board, target;
        Lines effects;
    } cases[] = {
        {"Unit_1_4_6", "ani_1_41", "button_4", {"start ans_4", "play snd/doll.mp3"}},
        {"Unit_2_1_3", "ani_1_37", "btn_1", {"start four", "play snd/4.mp3"}},
        {"Unit_3_1_3", "text_01_65", "btn_3", {"start ans_3"}},
        {"Unit_4_4_6", "err_39", "button_6", {"start ans_5", "play snd/tiger.mp3"}},
        {"Unit_5_4_6", "ani_1_37", "button_1", {"start ans_2", "play snd/x-ray.mp3"}},
        {"Unit_5_4_6", "ani_1_37", "button_2", {"start ans_1", "play snd/zebra.mp3"}},
        {"Unit_5_4_6", "ani_1_37", "button_4", {"start ans_5", "play snd/y_yo-yo.mp3"}},
        {"Unit_5_4_6", "ani_1_37", "button_5", {"start ans_4", "play snd/vas.mp3"}},
        {"Unit_6_1_3", "st_27", "btn_4", {"start ans_1", "play snd/8.mp3"}},
        {"Unit_6_1_3", "st_27", "button_1", {"start ans_2", "play snd/10.mp3"}},
        {"Unit_7_4_6", "loder_a_46", "btn_z", {"start ans_z"}},
        {"Unit_8_4_6", "all_01_22", "btn_3", {"start ans_3", "play snd/4.mp3"}},
        {"Unit_17_4_6", "hot_1_19", "button_1", {"start four", "play snd/three_rose_are_violet.mp3"}},
        {"Unit_19_4_6", "unit_19_04_21", "button_3", {"start s_3", "play snd/four.mp3"}},
        {"Unit_26_4_6", "movi_08_76", "button_32", {"start ans_2"}},
        {"Unit_27_1_3", "lid_board", "button_5", {"start ans_5"}},
        {"Unit_28_1_3", "unit_28_1_35", "button_1", {"start skey"}},
    };
    for (const auto& [module, board, target, effects] : cases) {
        SCOPED_TRACE(board + "/" + target);
        BoardCourse course{module, board};
        EXPECT_EQ(course.tap(target), effects);
        // The second tap first waits for the answer to pass frame 2, since a clip still standing
        // there could not be seen to start again.
        EXPECT_EQ(course.tap(target), effects) << "while the answer still plays";
    }
}

TEST(PlainReveal, AnswersStayInViewUntilThePageIsLeft) {
    BoardCourse course{"Unit_1_4_6", "ani_1_41"};
    course.tap("button_1");
    course.tap("button_2");
    // Long enough for both answers to play to their last frame, which is compared with the frame
    // count of their layout.
    course.tick(200);
    for (const char* answer : {"ans_1", "ans_2"}) {
        EXPECT_TRUE(course.shown(answer)) << answer;
        EXPECT_EQ(course.frame(answer), course.clip(answer).layout().frames) << answer;
    }
    EXPECT_EQ(course.frame("ans_3"), 1);
    // An answer that has ended starts over on a further click, from frame 2 and with its word.
    EXPECT_EQ(course.tap("button_1"), (Lines{"start ans_1", "play snd/ant.mp3"}));

    course.leaveAndComeBack();
    EXPECT_EQ(course.frame("ans_1"), 1);
    EXPECT_EQ(course.frame("ans_2"), 1);
}

TEST(TogglingReveal, EvenClickStopsOnlyTheFox) {
    BoardCourse course{"Unit_24_4_6", "ani_02_21"};
    EXPECT_EQ(course.tap("button_3"), (Lines{"start ans_3", "play snd/fox.mp3"}));
    // Two clicks on the cow leave its word playing twice, and the second click on the fox then
    // takes away the fox alone. Had that click stopped all sounds, the count of cows would be 0.
    course.click("button_4");
    course.click("button_4");
    course.click("button_3");
    EXPECT_EQ(std::ranges::count(course.playing(), "snd/fox.mp3"), 0);
    EXPECT_EQ(std::ranges::count(course.playing(), "snd/cow.mp3"), 2);
    EXPECT_EQ(course.tap("button_3"), (Lines{"start ans_3", "play snd/fox.mp3"}));
}

TEST(TogglingReveal, CountsClicksEvenWhenTheWordHasEnded) {
    BoardCourse course{"Unit_24_4_6", "ani_02_21"};
    course.tap("button_3");
    // A minute of ticks, so that the fox's word is over before the second click.
    course.tick(60 * framesPerSecond);
    ASSERT_EQ(course.playing(), Lines{});

    // This click is the second, so the answer starts again but nothing is heard, although there
    // was no word left to stop. The third click is odd and speaks.
    EXPECT_EQ(course.tap("button_3").at(0), "start ans_3");
    EXPECT_EQ(course.heard(), Lines{});
    EXPECT_EQ(course.tap("button_3"), (Lines{"start ans_3", "play snd/fox.mp3"}));
}

TEST(TogglingReveal, SpeaksOnTheFirstClickOfEveryVisit) {
    BoardCourse course{"Unit_24_4_6", "ani_02_21"};
    course.tap("button_3");
    // Without a fresh count the next click would be the second one, and silent.
    course.leaveAndComeBack();
    EXPECT_EQ(course.tap("button_3"), (Lines{"start ans_3", "play snd/fox.mp3"}));
}
