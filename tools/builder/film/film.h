#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "module/layout.h"

// A video that is yet to be made.
struct Film {
    struct Cue {
        std::filesystem::path recording;
        double start = 0;  // seconds
    };

    std::string file;           // relative to the course folder
    Symbol scene;               // its frame 1 is the film's start
    Box shown;                  // the part of the scene that fills the picture
    int width = 0, height = 0;  // even
    double length = 0;          // seconds
    std::vector<Cue> soundtrack;
};

// Changes with anything that would change the video: the scene, the recordings, and the code that paints and encodes.
std::string fingerprint(const Film& film);

// Paints and encodes the film as an MP4 file, on the calling thread. The same film gives the same bytes.
std::string shoot(const Film& film);
