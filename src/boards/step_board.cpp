/*
 * Builds a board that stops on each of its frames and so moves only when it is told to. A click on
 * a step's button reveals a line and a dot, and the line's own clip, at its end frame, sends the
 * parent board on to the next step. The table therefore sets the order of play: a step's
 * `nextFrame` must be the `frame` of another step, or `endFrame`, where no button waits.
 */
#include "boards/activity_clip.h"
#include "boards/boards.h"
#include "boards/click_target.h"

namespace {

constexpr std::string_view module = "Unit_9_4_6";
constexpr int endFrame = 11;

// One click of the board. Its line clip moves the board on when it has been drawn.
struct Step {
    int frame = 0;
    std::string_view button, line, lineClass, dot;
    int lineEndFrame = 0, nextFrame = 0;
};

// No step leads to frame 4, so `button_4` is never wired.
// clang-format off
constexpr Step steps[] = {
    { 1, "button_1",  "line_1",  "line_1_25", "mov_2",  15, 2},
    { 2, "button_2",  "line_2",  "line_2_26", "mov_3",  15, 3},
    { 3, "button_3",  "line_3",  "line_3_27", "mov_4",  15, 5},
    { 5, "button_5",  "line_4",  "line_4_28", "mov_5",  15, 6},
    { 6, "button_6",  "line_5",  "line_5_29", "mov_6",  15, 7},
    { 7, "button_7",  "line_6",  "line_6_30", "mov_7",  15, 8},
    { 8, "button_8",  "line_7",  "line_7_31", "mov_8",  15, 9},
    { 9, "button_9",  "line_8",  "line_8_32", "mov_9",  15, 10},
    {10, "button_10", "line_10", "line_9_33", "mov_10", 30, endFrame},
};
// clang-format on

void defineLineClip(ClipClasses& classes, const Step& step) {
    // The line rests on frame 1 and again on its end frame. For line_3_27 that is frame 15, which
    // stops the board on frame 5.
    classes.define(module, step.lineClass)
        .stopOn(1)
        .stopOn(step.lineEndFrame)
        .onFrame(step.lineEndFrame, stopAt(step.nextFrame).ofParent());
}

}  // namespace

void defineStepBoard(ClipClasses& classes) {
    ClipClass& board = classes.define(module, "con_loader_2_23");
    for (int frame = 1; frame <= endFrame; ++frame) board.stopOn(frame);
    for (const Step& step : steps) {
        ClickTarget{board, step.button, step.frame}.until(step.frame).reveals(step.line).reveals(step.dot);
        // The class name ties the revealed child to the clip from defineLineClip(), whose end
        // frame moves the board on.
        board.outline.children.push_back({.name = std::string{step.line}, .className = std::string{step.lineClass}});
        defineLineClip(classes, step);
    }
    addChildren(board, {"mov_1", "star"});
}
