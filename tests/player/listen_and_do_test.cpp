/*
 * Plays the questions and the word board of one lesson by clicking as a child would, and reads the
 * outcome from clip frames, visible feedback and the sounds played. Lesson brings the timeline to
 * the slide and forgets the events of the way there. A click takes effect at once, while clips
 * advance only with ticks, so the frame numbers below follow from counting ticks.
 */
#include <gmock/gmock.h>

#include "lesson.h"
#include "support/course_copy.h"

using testing::Contains;
using testing::Not;

namespace {

constexpr std::string_view listenAndDo = "Unit_3_1_3";
constexpr int wordBoardSlide = 8;

// Which of the feedback clips the child sees playing.
Lines feedback(Lesson& lesson) {
    // A clip must be both visible and running to count, because a hidden one may run on after the
    // other has taken its place.
    Lines seen;
    for (const char* clip : {"happy_1", "sad_1"})
        if (lesson.shown(clip) && lesson.running(clip)) seen.push_back(clip);
    return seen;
}

}  // namespace

TEST(AnswerQuestion, HasOneRightAnswerFromItsWiringFrameOn) {
    const struct {
        int wiringFrame;
        std::string wrong, right, otherWrong;
    } questions[] = {
        {77, "batn_ans_1", "batn_ans_2", "batn_ans_3"},     {126, "batn_ans_3", "batn_ans_003", "batn_ans_03"},
        {174, "batn_ans_4", "batn_ans_004", "batn_ans_04"}, {228, "batn_ans_05", "batn_ans_5", "batn_ans_005"},
        {282, "batn_ans_06", "batn_ans_6", "batn_ans_006"}, {332, "batn_ans_7", "batn_ans_007", "batn_ans_07"},
    };
    Lesson lesson{listenAndDo, 0};
    for (const auto& [wiringFrame, wrong, right, otherWrong] : questions) {
        SCOPED_TRACE(right);
        // The question before ended with a wrong answer, so finding no feedback on the new slide
        // also shows that the old one was cleared away.
        lesson.click("nxt_btn");
        lesson.tickUntilReachable(right);
        // Kept to show at the end that answering moves neither the slide, the main timeline nor
        // the buttons.
        const Place asked = lesson.place();
        EXPECT_EQ(asked.frame, wiringFrame);
        EXPECT_EQ(feedback(lesson), Lines{});

        lesson.click(wrong);
        EXPECT_EQ(feedback(lesson), Lines{"sad_1"});
        lesson.click(right);
        EXPECT_EQ(feedback(lesson), Lines{"happy_1"});
        lesson.click(otherWrong);
        EXPECT_EQ(feedback(lesson), Lines{"sad_1"});

        // The right answer stays hidden even after another wrong one, while the wrong answers can
        // still be clicked.
        EXPECT_FALSE(lesson.shown(right));
        EXPECT_TRUE(lesson.reachable(wrong));
        EXPECT_EQ(lesson.place(), asked);
    }
    EXPECT_EQ(lesson.faults(), Lines{});
}

TEST(AnswerQuestion, FeedbackIsNeitherStartedOverNorStoppedByAnotherAnswer) {
    Lesson lesson{listenAndDo, 1};
    lesson.click("batn_ans_1");
    lesson.tick(3);
    lesson.click("batn_ans_3");
    // Three ticks from frame 1 lead to frame 4. The second wrong answer leaves it there instead of
    // sending it back.
    EXPECT_EQ(lesson.frame("sad_1"), 4);

    lesson.click("batn_ans_2");
    lesson.tick(2);
    // The right answer has taken over the view, but sad_1 runs on unseen: 4 + 2 = 6.
    EXPECT_EQ(lesson.frame("sad_1"), 6);

    lesson.click("batn_ans_1");
    lesson.tick(2);
    // Started by the right answer, happy_1 has had two ticks before this wrong answer and two
    // after it, so it stands at 1 + 4 = 5.
    EXPECT_EQ(lesson.frame("happy_1"), 5);
    lesson.tickUntilStopped("happy_1");
    // A clip that has played out rests on its first frame again, ready for the next answer.
    EXPECT_EQ(lesson.frame("happy_1"), 1);
}

TEST(AnswerQuestion, IsAskedAnewAfterAReplay) {
    Lesson lesson{listenAndDo, 1};
    lesson.click("batn_ans_2");
    lesson.turn("reloadBtn");
    EXPECT_EQ(feedback(lesson), Lines{});
    // This answer was hidden by the first click, so clicking it again works only if the replay has
    // brought it back.
    lesson.click("batn_ans_2");
    EXPECT_EQ(feedback(lesson), Lines{"happy_1"});
}

TEST(WordBoard, EachObjectShowsAndSpeaksItsWordOverTheOthers) {
    const struct {
        std::string object, wordClip, sound;
        Cursor cursor;
    } cases[] = {
        {"door", "text_1", "snd/door.mp3", Cursor::Arrow}, {"bat", "text_2", "snd/bat.mp3", Cursor::Hand},
        {"dog", "text_3", "snd/dog.mp3", Cursor::Arrow},   {"ball", "text_4", "snd/ball.mp3", Cursor::Arrow},
        {"doll", "text_5", "snd/doll.mp3", Cursor::Hand},  {"bag", "text_6", "snd/bag.mp3", Cursor::Hand},
    };
    // One lesson serves all the objects, so each word after the first begins while earlier ones
    // may still be going.
    Lesson lesson{listenAndDo, wordBoardSlide};
    for (const auto& [object, wordClip, sound, cursor] : cases) {
        SCOPED_TRACE(object);
        EXPECT_EQ(lesson.frame(wordClip), 1);
        // Leaves only the events of this click. The list is then compared as a whole, so a click
        // that also stopped other sounds would fail.
        lesson.forgetEvents();
        lesson.click(object);
        EXPECT_EQ(lesson.events(), Lines{"play " + sound});
        EXPECT_EQ(lesson.frame(wordClip), 2);
        EXPECT_EQ(lesson.cursor(), cursor);
    }
}

TEST(WordBoard, ASecondClickStartsTheWordOverAndJoinsTheFirstSound) {
    Lesson lesson{listenAndDo, wordBoardSlide};
    lesson.click("doll");
    lesson.tick();
    // The click itself goes to frame 2 and the tick to 3, so being at 2 after the next click means
    // a fresh start.
    EXPECT_EQ(lesson.frame("text_5"), 3);
    lesson.click("doll");
    EXPECT_EQ(lesson.frame("text_5"), 2);
    EXPECT_THAT(lesson.playing(), Contains("snd/doll.mp3").Times(2));
}

TEST(WordBoard, EveryWayOutEndsItsWords) {
    for (const char* button : {"nxt_btn", "pre_btn", "reloadBtn"}) {
        // Each button needs a lesson of its own, since clicking it leaves the board or starts it
        // over.
        Lesson lesson{listenAndDo, wordBoardSlide};
        lesson.click("bag");
        lesson.click(button);
        EXPECT_THAT(lesson.playing(), Not(Contains("snd/bag.mp3"))) << button;
    }
}

TEST(WordBoard, ShowsAWordWhoseSoundIsMissing) {
    // The sound is removed from a copy, so the course used by other tests stays whole. The copy is
    // declared before the lesson and therefore outlives it.
    CourseCopy copy;
    copy.remove("snd/dog.mp3");
    Lesson lesson{listenAndDo, wordBoardSlide, copy.folder()};
    lesson.click("dog");
    lesson.tick();
    // This is the frame that a word with its sound reaches after one tick. The missing file costs
    // one recorded fault and no more.
    EXPECT_EQ(lesson.frame("text_3"), 3);
    EXPECT_THAT(lesson.playing(), Not(Contains("snd/dog.mp3")));
    EXPECT_EQ(lesson.faults().size(), 1u);
}
