#pragma once

#include "layout/board.h"
#include "scene/script.h"

// One stretch of a scene, and the frames of the board that show it.
struct Take {
    Entry entry;
    Frames frames;
    double from = 1, to = 1;
    std::vector<Director::Spoken> spoken;

    double seconds() const { return (to - from) / framesPerSecond; }
};

// Fails where the take is longer than its frames.
void checkLength(const Take& take);

// The part `view` of a scene's things, live, where the player's picture lies.
Placement inPlaceOf(const Video& video, const Box& view, std::vector<Placement> things);

// Adds the player to the board, and the film of the take to the workshop. `name` tells its file from the page's others.
void addPlayer(Board& board, const Scene& scene, const Take& take, Video video, const Box& view,
               const std::string& name);
