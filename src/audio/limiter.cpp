#include "audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// By how much the gain may grow from one sample to the next: looking back from a peak, and going on after it.
constexpr float attack = 1.01f;
constexpr float release = 1.0001f;

// A doctored file can decode to anything.
float sane(float value) {
    constexpr float loudest = 1000;
    return std::abs(value) <= loudest ? value : 0;
}

}  // namespace

void Limiter::apply(std::span<Sample> block) {
    // Backwards first, so that the gain is already down when a peak comes and the wave keeps its shape.
    allowed.resize(block.size());
    float ahead = 1;
    for (std::size_t i = block.size(); i-- > 0;) {
        block[i] = {sane(block[i].left), sane(block[i].right)};
        const float peak = std::max({std::abs(block[i].left), std::abs(block[i].right), ceiling});
        allowed[i] = ahead = std::min(ahead * attack, ceiling / peak);
    }
    for (std::size_t i = 0; i < block.size(); ++i) {
        gain = std::min(gain * release, allowed[i]);
        block[i] = {block[i].left * gain, block[i].right * gain};
    }
}
