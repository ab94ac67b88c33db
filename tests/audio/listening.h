/*
 * Runs the mixer without a device and measures what it gives out.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/mixer.h"

// What a device would be given, block by block, in at least that time.
inline std::vector<Sample> listen(Mixer& mixer, double seconds) {
    // The time is rounded up to whole blocks, so the mixer may move on slightly further than
    // asked.
    constexpr std::size_t block = 512;
    std::vector<Sample> heard;
    while (static_cast<double>(heard.size()) < seconds * samplesPerSecond) {
        heard.resize(heard.size() + block);
        mixer.mix(std::span{heard}.last(block));
    }
    return heard;
}

inline float peakOf(std::span<const Sample> sound) {
    float peak = 0;
    for (const auto [left, right] : sound) peak = std::max({peak, std::abs(left), std::abs(right)});
    return peak;
}

// In seconds.
inline double onsetOf(std::span<const Sample> sound) {
    // If the left side never gets louder than 0.1, the result is the length of the whole sound,
    // not zero.
    const auto loud = std::ranges::find_if(sound, [](Sample sample) { return std::abs(sample.left) > 0.1f; });
    return static_cast<double>(loud - sound.begin()) / samplesPerSecond;
}
