#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "boards/start_gate.h"

// A board whose click targets each play an answer clip of their own, and may speak as well.
struct AnswerReveal {
    std::string_view module, className;

    std::optional<StartGate> gate;
    int wiringFrame = 1;
    bool stopsThere = false;
    std::vector<int> stopAllSounds;
    int videoPlayers = 0;

    Names targets, answers;  // paired in order
    Names sounds;            // of the first targets, in order; the rest are silent
    Names plainClips;        // the targets that are no buttons
    std::string_view togglingTarget;
    bool speaksFirst = false;  // a click starts its sound before its answer

    // What every reveal does besides.
    std::string_view hidesHint;
    bool hidesTarget = false;
    bool exclusive = false;  // shows the chosen answer and hides the others

    Names untouched;
};

// The boards that are live at once, never stop, and do nothing but reveal and speak.
std::vector<AnswerReveal> plainReveals();
// The boards that have a gate or an intro, or whose reveals also show and hide.
std::vector<AnswerReveal> variantReveals();
