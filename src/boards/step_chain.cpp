/*
 * Defines five clips that hand over to one another through their parent. Each stops on its wait
 * frame until its button plays it from a label, and on its end frame moves the parent to the frame
 * of the next step. The parent has a stop of its own only on frame 1; after that the steps'
 * `parentMove` values drive it.
 */
#include "boards/activity_clip.h"
#include "boards/boards.h"
#include "boards/click_target.h"

namespace {

constexpr std::string_view module = "Unit_8_4_6";

// Step k lies on frame k of the chain parent. It waits for its button, plays to its end, and moves the parent on.
struct ChainStep {
    std::string_view className;
    int waitFrame = 0;
    std::string_view button;
    std::string label;
    int endFrame = 0;
    Move parentMove;
    Names untouched;
    bool movesBeforeStopping = false;
};

std::vector<ChainStep> chainSteps() {
    constexpr bool movesBeforeStopping = true;
    // clang-format off
    return {
        {"ed_01_38",    1, "btn_1", "last",    25, stopAt(2), {"start_1"}, movesBeforeStopping},
        {"tt_44",      55, "btn_2", "play",   100, stopAt(3), {"start_1"}},
        {"ttt_2_47",   10, "btn_3", "play_1",  50, stopAt(4)},
        {"tt_3_49",    10, "btn_4", "play_4",  60, stopAt(5)},
        {"tt_antt_50", 10, "btn_6", "play_5",  60, playFrom(6)},
    };
    // clang-format on
}

}  // namespace

void defineStepChain(ClipClasses& classes) {
    const std::vector<ChainStep> steps = chainSteps();
    for (const ChainStep& step : steps) {
        ClipClass& clip = classes.define(module, step.className);
        ClickTarget{clip, step.button, step.waitFrame}.replays(playFrom(step.label));
        clip.stopOn(step.waitFrame);
        // The move is registered before or after the stop on the same frame, as the row says. Only
        // ed_01_38 has it first.
        if (!step.movesBeforeStopping) clip.stopOn(step.endFrame);
        clip.onFrame(step.endFrame, step.parentMove.ofParent());
        if (step.movesBeforeStopping) clip.stopOn(step.endFrame);
        addChildren(clip, step.untouched);
    }
    ClipClass& chainParent = classes.define(module, "ant_walk").stopOn(1);
    // One frame for each step and one beyond: five steps give 6, the frame from which the last
    // step plays the parent.
    chainParent.outline.frames = static_cast<int>(steps.size()) + 1;
}
