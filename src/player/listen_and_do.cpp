/*
 * Adds a quiz and a word board to the main timeline of one lesson. Each question wires three
 * buttons that last until its slide's stop frame, and a click shows one of two feedback clips and
 * hides the other. The word board ties objects to word clips and sounds over a span of the same
 * kind. The outline is told the same facts as the handlers, so that the layout agrees with them.
 */
#include <array>

#include "boards/activity_clip.h"
#include "boards/click_target.h"
#include "player/player.h"
#include "player/slide_table.h"

namespace {

constexpr std::string_view module = "Unit_3_1_3";
constexpr std::string_view happy = "happy_1", happyClass = "happy_30", sad = "sad_1";

// `slide` is an index into the slide table's stops. `rightButton` must match one of `buttons`
// exactly, or all three answers count as wrong.
struct Question {
    int slide = 0, wiringFrame = 0;
    std::array<std::string_view, 3> buttons;
    std::string_view rightButton;
};

struct WordObject {
    std::string_view name;  // and the word that it speaks
    std::string_view wordClip;
    bool plainClip = false;
};

// clang-format off
constexpr Question questions[] = {
    {1,  77, {"batn_ans_1", "batn_ans_2",  "batn_ans_3"},   "batn_ans_2"},
    {2, 126, {"batn_ans_3", "batn_ans_03", "batn_ans_003"}, "batn_ans_003"},
    {3, 174, {"batn_ans_4", "batn_ans_04", "batn_ans_004"}, "batn_ans_004"},
    {4, 228, {"batn_ans_5", "batn_ans_05", "batn_ans_005"}, "batn_ans_5"},
    {5, 282, {"batn_ans_6", "batn_ans_06", "batn_ans_006"}, "batn_ans_6"},
    {6, 332, {"batn_ans_7", "batn_ans_07", "batn_ans_007"}, "batn_ans_007"},
};

constexpr int wordBoardSlide = 8, wordBoardWiringFrame = 397;
constexpr WordObject wordObjects[] = {
    {.name = "door", .wordClip = "text_1", .plainClip = true},
    {.name = "bat",  .wordClip = "text_2"},
    {.name = "dog",  .wordClip = "text_3", .plainClip = true},
    {.name = "ball", .wordClip = "text_4", .plainClip = true},
    {.name = "doll", .wordClip = "text_5"},
    {.name = "bag",  .wordClip = "text_6"},
};
// clang-format on

// Feedback plays on from where it stands, so an answer given while it runs does not start it over.
void playOn(Timeline& lesson, std::string_view feedback) {
    // Does nothing where the clip is not there.
    if (Timeline* clip = lesson.childClip(feedback)) clip->play();
}

// Hides its own button, while a wrong answer leaves its button in place for another try. The name
// is a view, so its text must outlive the handler; here it comes from the constant table.
struct RightAnswerClick {
    std::string_view button;

    bool operator==(const RightAnswerClick&) const = default;
    void operator()(Timeline& lesson) const {
        playOn(lesson, happy);
        lesson.show(happy);
        lesson.hide(button);
        lesson.hide(sad);
    }
};

// Has no fields, so any two are equal, and wiring the same button again adds no second handler.
struct WrongAnswerClick {
    bool operator==(const WrongAnswerClick&) const = default;
    void operator()(Timeline& lesson) const {
        playOn(lesson, sad);
        lesson.hide(happy);
        lesson.show(sad);
    }
};

void addQuestion(ClipClass& lesson, const Question& question, int stopFrame) {
    for (int card = 0; const std::string_view name : question.buttons) {
        const bool right = name == question.rightButton;
        ClickTarget button{lesson, name, question.wiringFrame};
        button.until(stopFrame).showingCard(card++);
        // Both branches are wrapped in Handler because the conditional needs one common type.
        button.onClick(right ? Handler{RightAnswerClick{name}} : Handler{WrongAnswerClick{}});
        // The layout cannot look inside a handler, so what the click plays and hides is stated
        // again here. Change both together.
        button.outline().plays.emplace_back(right ? happy : sad);
        button.outline().hidesItself = right;
    }
}

// Cards are numbered in the table's order, so door shows card 0 and bag card 5. Reordering the
// table changes which card an object shows.
void addWordBoard(ClipClass& lesson, int stopFrame) {
    for (int card = 0; const WordObject& object : wordObjects)
        ClickTarget{lesson, object.name, wordBoardWiringFrame}
            .until(stopFrame)
            .showingCard(card++)
            .asPlainClip(object.plainClip)
            .reveals(object.wordClip)
            .speaks(object.name);
}

}  // namespace

void defineListenAndDo(ClipClasses& classes) {
    // define() makes a class only if it is new, so scripts already added to this timeline stay.
    ClipClass& lesson = classes.define(module, mainTimeline);
    // The module must have a slide table, with stops up to index 8 for the word board. Question 1
    // lasts until stops[1].
    const std::vector<int>& stops = findSlideTable(module)->stops;
    for (const Question& question : questions) addQuestion(lesson, question, stops[question.slide]);
    addWordBoard(lesson, stops[wordBoardSlide]);

    lesson.outline.children.push_back({.name = std::string{happy}, .className = std::string{happyClass}});
    // Stopping on frame 1 keeps the clip at rest until a right answer calls play() on it.
    addVideoPlayers(classes.define(module, happyClass).stopOn(1), 1);
}
