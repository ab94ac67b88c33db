#pragma once

#include <span>
#include <vector>

#include "audio/sound.h"

// Turns a stream of sound down where it would clip, and slowly up again. Quieter sound passes untouched.
class Limiter {
public:
    static constexpr float ceiling = 0.95f;

    void apply(std::span<Sample> block);

private:
    float gain = 1;
    std::vector<float> allowed;  // for each sample of the block
};
