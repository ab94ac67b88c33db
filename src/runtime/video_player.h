#pragma once

#include <memory>
#include <string>

#include "runtime/instance.h"

// What a VideoPlayer is doing.
struct VideoStatus {
    std::string file;
    double position = 0, duration = 0;  // in seconds
    bool paused = true, muted = false;
    double volume = 1;
    bool fullScreen = false;
};

// The site's placement holds a Video.
std::unique_ptr<Instance> makeVideoPlayer(Instance::Site site);

// `player` is of the kind Video.
VideoStatus videoStatusOf(const Instance& player);
