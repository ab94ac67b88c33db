#pragma once

#include <cstdint>
#include <map>

#include "runtime/clip.h"

// Tells a display on which something is still to come from one that only goes round in loops.
class Patience {
public:
    // Ask once after every tick. A loop is waited for until it has come round, and then until a second before its
    // end, where it shows most.
    bool worthWaiting(const Instance& instance);

private:
    struct Run {
        int ticks = 0;
        bool isLoop = false;
    };

    bool loops(const Clip& clip);

    std::map<std::uint64_t, Run> runs;  // of the clips that are playing, by id
};
