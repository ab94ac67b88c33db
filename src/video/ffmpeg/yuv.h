#pragma once

#include <cstdint>

// The way from a video's Y, U and V to red, green and blue.
struct YuvMatrix {
    // From the shares of red and blue in the brightness.
    YuvMatrix(double redShare, double blueShare, bool fullRange);

    std::int16_t black;
    // In fixed point.
    std::int16_t brightness, redFromV, greenFromU, greenFromV, blueFromU;
};

// Makes a full row of U or V from the two half-size rows that it lies between. Each has `count` values, and `out` gets
// twice as many.
void widenRow(const std::uint8_t* nearer, const std::uint8_t* farther, std::uint8_t* __restrict out, int count);

// Writes `count` pixels, 0x00RRGGBB each.
void convertRow(YuvMatrix matrix, const std::uint8_t* y, const std::uint8_t* u, const std::uint8_t* v,
                std::uint32_t* __restrict out, int count);
