#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "paint/painter.h"

// A canvas as an encoder takes it: BT.709, limited range, with one colour sample to four pixels.
class YuvPicture {
public:
    struct Plane {
        int width = 0, height = 0;
        std::vector<std::uint8_t> samples;

        std::uint8_t* row(int y) { return samples.data() + static_cast<std::size_t>(y) * width; }
    };

    // Both are even.
    YuvPicture(int width, int height);

    // Converts these parts of a canvas of the same size.
    void update(const Canvas& canvas, const std::vector<PixelBox>& changed);

    std::array<Plane, 3> planes;  // Y, Cb, Cr

private:
    void convert(const Canvas& canvas, const PixelBox& box);
};
