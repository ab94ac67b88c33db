/*
 * Gives the paint tests a canvas in memory and short ways to build marks. Marks are placed in
 * stage units and painted at half size, and Easel::at halves its coordinates in turn, so tests
 * speak of the stage throughout. The painter remembers what it painted last, so it and its pixels
 * have to stay together from one paint to the next.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "paint/measure.h"
#include "paint/painter.h"

// A painter with its own canvas.
struct Easel {
    static constexpr int width = 640, height = 360;

    std::vector<PixelBox> paint(const Marks& marks) {
        return painter.paint(marks, {pixels.data(), width, height, width}, Matrix::scaling(0.5));
    }

    // At a point of the stage, as 0xRRGGBB.
    std::uint32_t at(int x, int y) const { return pixels[y / 2 * width + x / 2] & 0xffffff; }

    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(width * height);
    Painter painter;
};

// A new painter has nothing to reuse, which makes its pixels the standard that repainted ones are
// held to.
inline std::vector<std::uint32_t> paintedAfresh(const Marks& marks) {
    Easel easel;
    easel.paint(marks);
    return easel.pixels;
}

// The most by which any channel of any pixel differs.
inline int difference(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
    // Both images must have the same size. The channels become int before the subtraction, since
    // unsigned values would wrap: 0x2c against 0x30 gives 4. The top byte is left out.
    int most = 0;
    for (std::size_t index = 0; index < one.size(); ++index)
        if (one[index] != other[index])
            for (const int shift : {0, 8, 16})
                most = std::max(most, std::abs(int(one[index] >> shift & 0xff) - int(other[index] >> shift & 0xff)));
    return most;
}

inline std::string svgOf(const std::string& body, const std::string& viewBox = "0 0 100 100") {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + viewBox + "'>" + body + "</svg>";
}

inline std::shared_ptr<const Picture> picture(const std::string& body, const Box& bounds = {0, 0, 100, 100}) {
    return std::make_shared<const Picture>(Picture{.svg = svgOf(body), .bounds = bounds});
}

inline std::shared_ptr<const Shape> shape(Shape content) {
    return std::make_shared<const Shape>(std::move(content));
}

inline Text words(const std::string& letters, double size = 60) {
    // The font is set with each text, so no test depends on another having set it first.
    useFont(FONT_FILE);
    return {.runs = {{letters, 0x000000ff}}, .size = size};
}

inline std::shared_ptr<const Text> text(const std::string& letters, double size = 60) {
    return std::make_shared<const Text>(words(letters, size));
}

inline Matrix at(double x, double y) {
    return Matrix::translation({x, y});
}
