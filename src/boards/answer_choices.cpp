/*
 * Defines clips whose targets play feedback clips when clicked, from a table with one row for each
 * clip. Every answer becomes a click target on the row's wiring frame, with one reveal for each
 * feedback name. Right and wrong answers differ only in the clips they name, and no score is kept
 * here.
 */
#include "boards/boards.h"
#include "boards/click_target.h"
#include "boards/names.h"

namespace {

struct Answer {
    // A view, so it must point at text that outlives the row, as the literals in the table do.
    std::string_view target;
    Names feedback;  // played in this order
    bool plainClip = false;
};

// A clip whose right answers play happy feedback and whose wrong ones play sad.
struct AnswerChoice {
    std::string_view module, className;
    std::vector<Answer> answers;
    // The click handlers are attached on this frame, and with `stopsThere` the clip also halts on
    // it.
    int wiringFrame = 1;
    bool stopsThere = false;
};

// One answer of a question that the main timeline puts together from two such clips.
AnswerChoice oneAnswerClip(std::string_view className, std::string_view button, const std::string& feedback) {
    // The button is not wired on frames 1 to 9; frame 10 wires it and holds the clip there.
    return {.module = "Unit_18_4_6",
            .className = className,
            .answers = {Answer{button, {feedback}}},
            .wiringFrame = 10,
            .stopsThere = true};
}

// A clip can be both feedback and target: in `true_folse_15`, a click on `button_22` plays
// `true_2` and `ans_btn`, and a click on `ans_btn` plays `answer_1`.
std::vector<AnswerChoice> answerChoices() {
    // clang-format off
    return {
        oneAnswerClip("mov_19_41",    "button_1", "happy_2"),
        oneAnswerClip("mov_111_37",   "button_2", "sad_1"),
        oneAnswerClip("mov_111as_49", "button_3", "happy_2"),
        oneAnswerClip("mov_11as_45",  "button_4", "sad_1"),
        oneAnswerClip("sss_56",       "button_5", "happy_2"),
        oneAnswerClip("mov_11s_53",   "button_6", "sad_1"),
        oneAnswerClip("mov_111c_62",  "button_7", "sad_1"),
        oneAnswerClip("mov_11css_65", "button_8", "happy_2"),

        {.module = "Unit_21_1_3", .className = "mov_1_24", .answers = {
            {.target = "btn_1", .feedback = {"happy_1", "right_1"}},
            {.target = "btn_2", .feedback = {"happy_2", "right_2"}},
            {.target = "btn_3", .feedback = {"sad_1",   "rong_1"}},
            {.target = "btn_4", .feedback = {"happy_3", "right_3"}},
        }},

        {.module = "Unit_29_7_9", .className = "true_folse_15", .answers = {
            {.target = "button_19", .feedback = {"true_1"}},
            {.target = "button_20", .feedback = {"fales_1"}},
            {.target = "button_21", .feedback = {"fales_2"}},
            {.target = "button_22", .feedback = {"true_2", "ans_btn"}},
            {.target = "button_23", .feedback = {"fales_3"}},
            {.target = "button_24", .feedback = {"true_3", "ans_btn_1"}},
            {.target = "button_25", .feedback = {"true_4"}},
            {.target = "button_26", .feedback = {"fales_4"}},
            {.target = "ans_btn",   .feedback = {"answer_1"}, .plainClip = true},
            {.target = "ans_btn_1", .feedback = {"answer_2"}, .plainClip = true},
        }},
    };
    // clang-format on
}

}  // namespace

void defineAnswerChoices(ClipClasses& classes) {
    for (const AnswerChoice& row : answerChoices()) {
        ClipClass& clip = classes.define(row.module, row.className);
        for (const Answer& answer : row.answers) {
            ClickTarget target{clip, answer.target, row.wiringFrame};
            target.asPlainClip(answer.plainClip);
            // One handler for each name, so a single click on `btn_1` starts both `happy_1` and
            // `right_1`.
            for (const std::string& child : answer.feedback) target.reveals(child);
        }
        if (row.stopsThere) clip.stopOn(row.wiringFrame);
    }
}
