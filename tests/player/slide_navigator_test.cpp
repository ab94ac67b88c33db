/*
 * Turns the pages of several lessons and compares frame, slide counter and visible buttons with
 * what each page should give. Clicks take effect before the next tick, so a test can look at a
 * page's entry first and then let it play to its stop. The expected values differ between lessons
 * because the lessons do: in their buttons, in which pages cut the sound and in where a replay
 * begins. The hover test stands apart and watches the frames of the buttons themselves.
 */
#include <gtest/gtest.h>

#include "lesson.h"

TEST(SlideNavigator, EachClickEntersAPageThatPlaysToItsStop) {
    const struct {
        std::string button;
        Place entry;
        int stop;
    } steps[] = {
        {"nxt_btn", {11, 1, "previous next replay"}, 18},
        {"nxt_btn", {19, 2, "previous next replay"}, 26},
        {"nxt_btn", {27, 3, "previous replay"}, 33},
        {"pre_btn", {19, 2, "previous next replay"}, 26},
        {"reloadBtn", {1, 0, "next"}, 10},
        // Frame 1 has wired the buttons again, and a click must still turn one page only.
        {"nxt_btn", {11, 1, "previous next replay"}, 18},
        {"pre_btn", {1, 0, "next"}, 10},
        {"nxt_btn", {11, 1, "previous next replay"}, 18},
    };
    // The steps share one lesson, so each begins where the one before came to rest and their order
    // matters.
    Lesson lesson{"Unit_26_1_3", 0};
    EXPECT_EQ(lesson.place(), (Place{10, 0, "next"}));
    for (const auto& [button, entry, stop] : steps) {
        lesson.click(button);
        EXPECT_EQ(lesson.place(), entry) << button;
        // Twenty ticks are more than the longest of these pages needs, 9 from frame 1 to 10. The
        // page must therefore stop by itself and stay there.
        lesson.tick(20);
        EXPECT_EQ(lesson.place(), (Place{stop, entry.slide, entry.buttons})) << button;
    }
    EXPECT_EQ(lesson.faults(), Lines{});
}

TEST(SlideNavigator, AnswersWhileAPageStillPlays) {
    Lesson lesson{"Unit_26_1_3", 1};
    // From slide 1 back to the title, then forward twice, makes slide 2. Its entry frame is 19,
    // because no tick follows the last click.
    lesson.click("pre_btn");
    lesson.tick(2);
    lesson.click("nxt_btn");
    lesson.click("nxt_btn");
    EXPECT_EQ(lesson.place(), (Place{19, 2, "previous next replay"}));
}

TEST(SlideNavigator, ShowsOnlyTheButtonsThatTheLessonHasAUseFor) {
    // The slide in the expected place is also the number of clicks on the way there, so the case
    // for slide 9 turns nine pages first.
    const struct {
        std::string why, module;
        Place place;
    } cases[] = {
        {"no slides", "Unit_15_1_3", {9, 0, ""}},
        {"no slides", "Unit_29_4_6", {10, 0, ""}},
        {"no replay", "Unit_17_4_6", {16, 1, "previous next"}},
        {"no replay, last slide", "Unit_23_4_6", {22, 2, "previous"}},
        {"last but one of nine", "Unit_26_4_6", {70, 8, "previous next replay"}},
        {"last of nine", "Unit_26_4_6", {75, 9, "previous replay"}},
    };
    for (const auto& [why, module, place] : cases) EXPECT_EQ(Lesson(module, place.slide).place(), place) << why;
}

TEST(SlideNavigator, OnlySomePagesCutTheSoundOfThePageBefore) {
    // In these cases the page entered decides, not the button. In Unit_10_4_6 slide 1 leaves the
    // sound alone whether it is reached from the title or from slide 2, while slide 2 cuts it.
    const struct {
        std::string module;
        int from;
        std::string button;
        bool cuts;
    } cases[] = {
        {"Unit_10_4_6", 0, "nxt_btn", false}, {"Unit_10_4_6", 1, "nxt_btn", true},
        {"Unit_10_4_6", 2, "pre_btn", false}, {"Unit_26_4_6", 7, "nxt_btn", false},
        {"Unit_26_4_6", 8, "nxt_btn", true},  {"Unit_26_1_3", 2, "reloadBtn", false},
        {"Unit_1_1_3", 2, "reloadBtn", true}, {"Unit_17_4_6", 1, "pre_btn", false},
        {"Unit_3_1_3", 1, "nxt_btn", false},  {"Unit_3_1_3", 2, "pre_btn", true},
    };
    for (const auto& [module, from, button, cuts] : cases)
        EXPECT_EQ(Lesson(module, from).clickCutsSound(button), cuts) << module << ": " << button << " on " << from;
}

TEST(SlideNavigator, SomeTitlesStopSoundsOnlyAsTheyComeToRest) {
    // Uses TestCourse itself, because Lesson would run to the stop and forget the very event
    // looked for here.
    TestCourse lesson{"Unit_12_4_6"};
    // Six ticks lead from frame 1 to frame 7, one short of the stop. The seventh brings both the
    // resting frame and the call that silences sounds.
    lesson.tick(6);
    EXPECT_EQ(lesson.events(), Lines{});
    lesson.tick();
    EXPECT_EQ(lesson.frame(), 8);
    EXPECT_EQ(lesson.events(), Lines{"stopAllSounds"});
}

TEST(SlideNavigator, ReplayInListenAndDoStartsSlideOneAndNotTheTitle) {
    Lesson lesson{"Unit_3_1_3", 5};
    lesson.click("reloadBtn");
    // In Unit_26_1_3 a replay leads to frame 1 and slide 0. Here the counter must say 1, or the
    // step back to the title that follows would go wrong.
    EXPECT_EQ(lesson.place(), (Place{19, 1, "previous next replay"}));
    lesson.click("pre_btn");
    EXPECT_EQ(lesson.place(), (Place{1, 0, "next"}));
}

TEST(SlideNavigator, StaysOnTheSlideWhoseAnswersMoveTheMainTimeline) {
    // Each right answer moves the main timeline on by one frame, from 26 to 27, 28 and 29, while
    // the slide counter stays at 3.
    const struct {
        std::string rightAnswer;
        int stop;
    } questions[] = {{"mov_19_41/button_1", 27}, {"mov_111as_49/button_3", 28}, {"sss_56/button_5", 29}};
    Lesson lesson{"Unit_18_4_6", 3};
    // Without an answer the timeline has to wait, however long it is given.
    lesson.tick(40);
    EXPECT_EQ(lesson.frame(), 26);
    for (const auto& [rightAnswer, stop] : questions) {
        lesson.click(rightAnswer);
        lesson.tick(40);
        EXPECT_EQ(lesson.place(), (Place{stop, 3, "previous replay"}));
    }
    lesson.click("pre_btn");
    // Had the answers counted as slides, one step back from here would not lead to slide 2.
    EXPECT_EQ(lesson.place(), (Place{18, 2, "previous next replay"}));
}

TEST(HoverButton, AnswersThePointerAloneAndUnderAHand) {
    const Lines buttons{"pre_btn", "nxt_btn", "reloadBtn"};
    for (const std::string& hovered : buttons) {
        SCOPED_TRACE(hovered);
        Lesson lesson{"Unit_26_1_3", 1};
        // Every button is hovered once and left again, so that all of them rest on the same frame
        // and one number can serve for comparing them.
        for (const std::string& button : buttons) lesson.hover(button);
        // A point outside the stage, where the pointer is over no button.
        lesson.driver().move({-1, -1});
        lesson.tick(12);
        const int atRest = lesson.frame(hovered);

        lesson.hover(hovered);
        // No tick has passed since the hover, so the hand and the new frame must come with the
        // pointer's move itself.
        EXPECT_EQ(lesson.cursor(), Cursor::Hand);
        for (const std::string& button : buttons)
            EXPECT_EQ(lesson.frame(button) != atRest, button == hovered) << button;

        lesson.driver().move({-1, -1});
        lesson.tick(12);
        EXPECT_EQ(lesson.frame(hovered), atRest);
        EXPECT_EQ(lesson.faults(), Lines{});
    }
}
