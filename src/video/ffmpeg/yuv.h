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

// Writes `count` pixels, 0x00RRGGBB each.
void convertRow(YuvMatrix matrix, const std::uint8_t* y, const std::uint8_t* u, const std::uint8_t* v,
                std::uint32_t* __restrict out, int count);
