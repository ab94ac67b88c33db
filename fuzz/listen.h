#pragma once

#include <vector>

#include "audio/sound.h"

// Reads a little from the start, over the end and from the middle.
inline void listenTo(Sound& sound) {
    std::vector<Sample> block(4096);
    for (const std::int64_t first :
         {std::int64_t{0}, std::max<std::int64_t>(sound.length() - 100, 0), sound.length() / 2})
        sound.read(first, block);
}
