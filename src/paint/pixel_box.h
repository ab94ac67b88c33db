#pragma once

#include <cstdint>

#include "platform/geometry.h"

// An upright rectangle of whole pixels.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    // The pixels that a box touches, and those whose middles it holds. Both are empty for a box that is not finite,
    // and end far outside any canvas for one that is huge.
    static PixelBox touchedBy(const Box& box);
    static PixelBox nearest(const Box& box);

    bool operator==(const PixelBox&) const = default;
    Box box() const { return {double(x), double(y), double(width), double(height)}; }
    bool empty() const { return width <= 0 || height <= 0; }
    std::int64_t area() const { return std::int64_t{width} * height; }
    bool contains(const PixelBox& other) const { return intersected(other) == other; }
    PixelBox intersected(const PixelBox& other) const;
    PixelBox united(const PixelBox& other) const;
};
