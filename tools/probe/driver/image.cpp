/*
 * Copies pixels row by row, because a source's rows may lie further apart than its width, and a
 * pasted image covers only a part of each row here.
 */
#include "driver/image.h"

#include <algorithm>

Image::Image(int width, int height, std::uint32_t colour)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, colour) {}

Image::Image(const Pixels& source) : Image(source.width, source.height) {
    for (int row = 0; row < height; ++row) std::copy_n(source.data + row * source.stride, width, &pixels[row * width]);
}

void Image::paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.height; ++row)
        std::copy_n(&other.pixels[row * other.width], other.width, &pixels[(y + row) * width + x]);
}
