/*
 * Plays the answer games of several units and checks which clips a button starts and where the
 * timelines stand afterwards. tap() waits for a button, clicks it and returns what that set off.
 * The tables are worked through from top to bottom on one course, so each row starts from the
 * state that the row before has left.
 */
#include <gtest/gtest.h>

#include "board_course.h"

TEST(SevenStepChoice, WrongAnswersAreSadAndOnlyTheRightOneLeadsOn) {
    const struct {
        std::string right;
        std::vector<std::pair<int, int>> wrong;  // the numbers of a button and of its sad clip
    } questions[] = {
        {"button_1", {{8, 1}, {9, 2}, {10, 3}, {11, 5}, {12, 6}, {13, 7}}},
        {"button_2", {{14, 1}, {15, 2}, {16, 3}, {17, 5}, {18, 7}}},
        {"button_3", {{19, 1}, {20, 2}, {21, 5}, {22, 7}}},
        {"button_4", {{23, 2}, {24, 5}, {25, 7}}},
        {"button_5", {{26, 2}, {27, 5}}},
        {"button_6", {{28, 5}}},
        {"button_7", {}},
    };
    BoardCourse course{"Unit_15_4_6", "Symbol1copy7_68"};
    int frame = 1;
    for (const auto& [right, wrong] : questions) {
        SCOPED_TRACE(right);
        for (const auto& [button, sad] : wrong)
            EXPECT_EQ(course.tap("button_" + std::to_string(button)), Lines{"start sad_" + std::to_string(sad)});
        // None of the wrong answers may have moved the board on.
        EXPECT_EQ(course.boardFrame(), frame);

        EXPECT_EQ(course.tap(right), Lines{});
        // A right answer moves the board on at once, without a clip to wait for. Going on from a
        // wrong frame would be pointless, as the next row needs the buttons of the next question.
        // Seven right answers lead from frame 1 to 8.
        ASSERT_EQ(course.boardFrame(), ++frame);
        EXPECT_FALSE(course.shown(course.part(right))) << "it would lead backwards";
    }
    course.tick(100);
    EXPECT_EQ(course.boardFrame(), 8);
}

TEST(OneAnswerClip, IsDeafUntilItsIntroEnds) {
    BoardCourse course{"Unit_18_4_6", "mov_111_37"};
    course.tick(50);
    EXPECT_EQ(course.boardFrame(), 10);
    // The place is noted while the button is there, so that tapAt() can click on it during the
    // intro too, without the wait that tap() makes.
    const Point place = course.pointOf(course.part("button_2"));

    course.leaveAndComeBack();
    // Frame 9 is the last of the intro: the same click does nothing here and works one tick later.
    course.tickUntilFrame(9);
    EXPECT_EQ(course.tapAt(place), Lines{});
    course.tick();
    EXPECT_EQ(course.tapAt(place), Lines{"start sad_1"});
}

TEST(OneAnswerClip, OnlyTheRightFaceLeadsToTheNextQuestion) {
    // The frames are those of the lesson's main timeline. The last right answer leaves it at 29,
    // where it already is.
    const struct {
        std::string wrong, wrongButton, right, rightButton;
        int frame, nextFrame;
    } questions[] = {
        {"mov_111_37", "button_2", "mov_19_41", "button_1", 26, 27},
        {"mov_11as_45", "button_4", "mov_111as_49", "button_3", 27, 28},
        {"mov_11s_53", "button_6", "sss_56", "button_5", 28, 29},
        {"mov_111c_62", "button_7", "mov_11css_65", "button_8", 29, 29},
    };
    BoardCourse course{"Unit_18_4_6", "mov_19_41"};
    for (const auto& [wrong, wrongButton, right, rightButton, frame, nextFrame] : questions) {
        SCOPED_TRACE(right);
        course.tickUntilStopped(wrong);
        course.click(wrongButton);
        // A click puts the clip on frame 2 at once, and a clip that has run out is back at 1.
        EXPECT_EQ(course.frame(wrong + "/sad_1"), 2);
        course.tick(100);
        EXPECT_EQ(course.frame(wrong + "/sad_1"), 1);

        course.click(rightButton);
        // From frame 2, 22 ticks lead to 24, with the lesson still on its old frame. Only the tick
        // after that moves it on.
        course.tick(22);
        EXPECT_EQ(course.frame(right + "/happy_2"), 24);
        EXPECT_EQ(course.frame(), frame);
        course.tick();
        ASSERT_EQ(course.frame(), nextFrame);
        EXPECT_FALSE(course.running());
    }
    EXPECT_EQ(course.events(), Lines{});
}

TEST(HappyOrSad, EveryClickPlaysItsTwoClips) {
    // btn_3 comes first and last, to show that its clips can start again. The clips in a row stand
    // in the order of their names, as tap() lists them, which says nothing about which one started
    // first.
    const std::pair<std::string, Lines> clicks[] = {
        {"btn_3", {"start rong_1", "start sad_1"}},    {"btn_4", {"start happy_3", "start right_3"}},
        {"btn_1", {"start happy_1", "start right_1"}}, {"btn_2", {"start happy_2", "start right_2"}},
        {"btn_3", {"start rong_1", "start sad_1"}},
    };
    BoardCourse course{"Unit_21_1_3", "mov_1_24"};
    for (const auto& [button, effects] : clicks) EXPECT_EQ(course.tap(button), effects) << button;

    course.tick(200);
    EXPECT_EQ(course.frame(course.part("happy_1")), 1);
    EXPECT_EQ(course.frame(course.part("sad_1")), 1);
}

TEST(TrueOrFalse, EveryClickPlaysItsOwnVerdict) {
    // button_22 and button_24 each start an answer button along with their verdict, so the taps on
    // ans_btn and ans_btn_1 have to come after them.
    const std::pair<std::string, Lines> clicks[] = {
        {"button_19", {"start true_1"}},  {"button_20", {"start fales_1"}},
        {"button_21", {"start fales_2"}}, {"button_22", {"start ans_btn", "start true_2"}},
        {"ans_btn", {"start answer_1"}},  {"button_24", {"start ans_btn_1", "start true_3"}},
        {"button_23", {"start fales_3"}}, {"ans_btn_1", {"start answer_2"}},
        {"button_25", {"start true_4"}},  {"button_26", {"start fales_4"}},
    };
    BoardCourse course{"Unit_29_7_9", "true_folse_15"};
    for (const auto& [target, effects] : clicks) EXPECT_EQ(course.tap(target), effects) << target;
}
