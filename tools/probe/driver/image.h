#pragma once

#include <cstdint>
#include <vector>

#include "paint/painter.h"

// Opaque pixels of its own, 0x00RRGGBB each.
struct Image {
    Image() = default;
    Image(int width, int height, std::uint32_t colour = 0);
    explicit Image(const Pixels& source);

    Canvas canvas() { return {.pixels = pixels.data(), .width = width, .height = height, .stride = width}; }
    // All of `other` must come to lie inside this one.
    void paste(const Image& other, int x, int y);

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};
