#pragma once

#include <string_view>
#include <vector>

#include "boards/names.h"
#include "platform/clip_classes.h"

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

void addSoundStops(ClipClass& clip, const std::vector<int>& frames);

// Named children that the layout places and that are no click targets.
void addChildren(ClipClass& clip, const Names& names);

inline constexpr int frameLeftToLayout = 0;

// VideoPlayers that `frame` brings in.
void addVideoPlayers(ClipClass& clip, int count, int frame = frameLeftToLayout);

// A gated clip whose code goes on at `nextScriptedFrame` has its players there if the gate opens right on that frame.
constexpr int videoFrameBehindGate(int nextScriptedFrame) {
    return nextScriptedFrame == StartGate::opensOn ? StartGate::opensOn : frameLeftToLayout;
}
