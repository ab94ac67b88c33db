/*
 * Fits what an SVG document draws into the middle of a square and returns its pixels with their
 * colours no longer multiplied by alpha.
 */
#include "paint/icon.h"

#include <algorithm>
#include <iterator>

#include "paint/svg_document.h"

namespace {

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    // A premultiplied part is at most alpha, so the result fits a byte: 64 under alpha 128 gives
    // 64 * 255 / 128 = 127.
    const auto part = [&](int shift) { return (pixel >> shift & 0xff) * 255 / alpha << shift; };
    return alpha << 24 | part(16) | part(8) | part(0);
}

}  // namespace

std::vector<std::uint32_t> renderIcon(std::string_view svg, int side) {
    const SvgDocument document{svg};
    const std::optional<Box> bounds = document.drawnBounds();
    if (!bounds) return {};
    // The scaling leaves the centre where it is; only then can the translation take it to the
    // square's middle.
    const Matrix fitted = Matrix::translation(Point{side / 2.0, side / 2.0} - bounds->centre()) *
                          Matrix::scaling(side / std::max(bounds->width, bounds->height), bounds->centre());
    const Surface surface = document.render(fitted, side, side);

    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < side; ++y)
        std::transform(rowOf(surface.get(), y), rowOf(surface.get(), y) + side, std::back_inserter(pixels),
                       unpremultiplied);
    return pixels;
}
