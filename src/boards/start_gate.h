#pragma once

#include <string_view>

#include "boards/activity_clip.h"

// Frame 1 waits for a click on a start button, which plays the clip from frame 2 or from a label on that frame.
struct StartGate {
    static constexpr int opensOn = 2;

    std::string_view button, label;
};

inline constexpr StartGate startToFrame2{.button = "start"};
inline constexpr StartGate startToStart{.button = "start", .label = "start"};
inline constexpr StartGate startToTwo{.button = "start", .label = "two"};
inline constexpr StartGate conStart{.button = "con_startBtn", .label = "con_start"};

void addStartGate(ClipClass& clip, const StartGate& gate);

// A gated clip whose code goes on at `nextScriptedFrame` has its players there if the gate opens right on that frame.
constexpr int videoFrameBehindGate(int nextScriptedFrame) {
    return nextScriptedFrame == StartGate::opensOn ? StartGate::opensOn : frameLeftToLayout;
}
