#pragma once

#include "platform/clip_classes.h"
#include "player/slide_table.h"

// The state of a lesson's main timeline.
struct SlideNavigator {
    double slide_jamping = 0;  // 0 on the title slide, k on slide k

    int page() const { return static_cast<int>(slide_jamping); }
};

// Gives a lesson's main timeline its frame 1, its entry frames and its stop frames. `table` must outlive it.
void addSlideNavigator(ClipClass& lesson, const SlideTable& table);
