#pragma once

#include <string_view>

#include "module/layout.h"

// How a VideoPlayer looks. Nothing here knows what the player is doing.

// Where the controls of a full skin lie.
struct VideoBar {
    // Below `above`, and as wide.
    explicit VideoBar(const Box& above);

    Point playPause, mute, fullScreen;  // centres
    Box seek, volume;                   // hit areas
};

// All of the stage that the bar leaves free.
inline constexpr Box fullScreenRoom{0, 0, stageArea.width, stageArea.height - Video::barHeight};
// As large as fits there.
Box fullScreenPicture(const Box& picture);

// A button of the bar in all its looks, about its centre.
Placement barButtonFace(std::string_view icon);
// It only takes the pointer.
Placement unseenFace(const Box& area);
// The whole picture, with the big play button on it.
Placement waitingFace(const Box& picture);

struct SliderLook {
    double knobDiameter = 0;
    // The outline of the track, from its left end as far as `x`.
    Path (*track)(const Box& area, double x) = nullptr;

    // The unseen hit area with the whole track in it.
    Placement ground(const Box& area) const;
    Placement filledTo(const Box& area, double x) const;
    // In all its looks, about its centre.
    Placement knob() const;
};

extern const SliderLook seekLook, volumeLook;
