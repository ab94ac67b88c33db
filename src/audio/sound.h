#pragma once

#include <cstdint>
#include <span>

inline constexpr int samplesPerSecond = 44100;

// One instant of sound, from -1 to 1.
struct Sample {
    float left = 0, right = 0;
};

// A recording at `samplesPerSecond`, decoded as it is read. One thread at a time may use it.
class Sound {
public:
    virtual ~Sound() = default;

    // In samples.
    virtual std::int64_t length() const = 0;
    // Fills `out` with the samples from `first` on, and with silence where there are none to be had.
    virtual void read(std::int64_t first, std::span<Sample> out) = 0;
};
