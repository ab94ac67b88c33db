#pragma once

#include <string_view>

// The state of the clip on which the child draws with the mouse.
struct TracingPad {
    static constexpr std::string_view module = "Unit_10_1_3", className = "trac_30";

    bool isDrawingReady = false;    // from a press to the next release
    double startX = 0, startY = 0;  // the last point of the stroke, on the stage
};
