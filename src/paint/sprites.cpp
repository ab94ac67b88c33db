/*
 * Chooses how finely an artwork is rendered to a bitmap, and keeps the bitmaps for reuse.
 * Sprite::choose() returns an exact sprite, whose pixels fall one to one on the canvas's, or a
 * fine one, which has pixels to spare and is resampled when painted. Sprites::paint() and
 * isOpaque() both go through bitmapOf(), which renders a bitmap that is not held and may drop the
 * least recently used to stay within the limit from fitCanvas().
 */
#include "paint/sprites.h"

#include <algorithm>
#include <cmath>

namespace {

// Bilinear samples of a bitmap 1.73 times as fine blur an edge exactly as much as antialiasing does.
constexpr double leastFineness = 1.55;
// Beyond this, rendering the vectors is about as fast as resampling, and takes a quarter of the memory.
constexpr double mostFinePixels = 1 << 20, mostFineSide = 4096;
constexpr std::int64_t leastMemory = 22 << 20;

double inSixteenths(double pixels) {
    return std::round(pixels * 16) / 16;
}

bool differByWholePixels(const Matrix& one, const Matrix& other) {
    // A shift of 3.02 rounds to 3 in sixteenths and counts as whole; 3.05 becomes 3.0625 and does
    // not.
    const auto whole = [](double pixels) { return inSixteenths(pixels) == std::round(pixels); };
    return one.xx == other.xx && one.yy == other.yy && whole(one.dx - other.dx) && whole(one.dy - other.dy);
}

// The next power of the root of two that is fine enough.
double fineScale(double stretch) {
    // A stretch of 1 needs 1.55, and 1.2 needs 1.86; both go up to 2, so a mark that grows a
    // little keeps its bitmap.
    return std::exp2(std::ceil(2 * std::log2(stretch * leastFineness)) / 2);
}

Sprite framed(const Matrix& toFrame, const PixelBox& frame, const Matrix& frameToCanvas) {
    // toBitmap takes the frame's corner to the bitmap's origin, and toCanvas puts it back before
    // anything else.
    const Point corner{frame.box().x, frame.box().y};
    return {.toBitmap = Matrix::translation(corner * -1) * toFrame,
            .width = frame.width,
            .height = frame.height,
            .toCanvas = frameToCanvas * Matrix::translation(corner)};
}

std::optional<Sprite> fineSprite(const Box& bounds, const Matrix& matrix) {
    const Point stretch = stretchOf(matrix);
    Matrix fine{.xx = fineScale(stretch.x), .yy = fineScale(stretch.y)};
    // Resampling is fast only where it does not mirror.
    if (isUpright(matrix)) fine = {.xx = std::copysign(fine.xx, matrix.xx), .yy = std::copysign(fine.yy, matrix.yy)};
    const PixelBox frame = PixelBox::touchedBy(fine(bounds).inset(-1));
    if (frame.area() > mostFinePixels || std::max(frame.width, frame.height) > mostFineSide) return {};
    Sprite sprite = framed(fine, frame, matrix * Matrix{.xx = 1 / fine.xx, .yy = 1 / fine.yy});
    sprite.exact = false;
    return sprite;
}

Sprite exactSprite(const Box& bounds, Matrix matrix, const PixelBox& window) {
    // With offsets in sixteenths and the corner taken off by framed(), a small sprite that shifts
    // by whole pixels can keep its toBitmap, and so its bitmap.
    matrix.dx = inSixteenths(matrix.dx);
    matrix.dy = inSixteenths(matrix.dy);
    const PixelBox whole = PixelBox::touchedBy(matrix(bounds));
    const bool small = whole.area() < mostFinePixels / 4 && std::max(whole.width, whole.height) < mostFineSide;
    // A large sprite is cut to the window to save memory, so its bitmap depends on where it lies.
    // At 512 by 512 pixels it already counts as large.
    return framed(matrix, small ? whole : whole.intersected(window), {});
}

bool allOpaque(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    for (int y = 0; y < height; ++y)
        if (std::any_of(rowOf(surface, y), rowOf(surface, y) + width, [](auto pixel) { return pixel < 0xff000000; }))
            return false;
    return height > 0;
}

}  // namespace

Sprite Sprite::choose(const Box& bounds, const Matrix& matrix, const Matrix& first, const PixelBox& window) {
    if (bounds.empty() || !isPaintable(matrix)) return {};
    // A mark that is turned, scaled or shifted by part of a pixel since it appeared gets a fine
    // sprite, unless that would be too large.
    if (!isUpright(matrix) || !differByWholePixels(matrix, first))
        if (const std::optional<Sprite> fine = fineSprite(bounds, matrix)) return *fine;
    return exactSprite(bounds, matrix, window);
}

PixelBox Sprite::reach() const {
    return PixelBox::touchedBy(toCanvas(PixelBox{0, 0, width, height}.box()));
}

void Sprites::fitCanvas(const PixelBox& canvas) {
    // That is ten bytes for each canvas pixel: 1920 by 1080 gives 20736000, which is below
    // leastMemory, so the latter holds.
    bitmaps.setLimit(std::max(leastMemory, canvas.area() * 10));
}

void Sprites::paint(cairo_t* cairo, const Artwork& artwork, const Sprite& sprite, double alpha) {
    const Bitmap& bitmap = bitmapOf(artwork, sprite);
    const Saved saved{cairo};
    // Overwriting skips the blending, which changes nothing only where both the bitmap and alpha
    // are fully opaque.
    if (bitmap.opaque && alpha >= 1) cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    paintBitmap(cairo, bitmap.surface.get(), sprite.toCanvas, alpha);
}

bool Sprites::isOpaque(const Artwork& artwork, const Sprite& sprite) {
    // `exact` is tested first, so that asking about a fine sprite renders nothing.
    return sprite.exact && bitmapOf(artwork, sprite).opaque;
}

const Sprites::Bitmap& Sprites::bitmapOf(const Artwork& artwork, const Sprite& sprite) {
    return bitmaps.get(keyOf(artwork, sprite), std::size_t{4} * sprite.width * sprite.height + 1024, [&] {
        Surface surface = artworks.render(artwork, sprite.toBitmap, sprite.width, sprite.height);
        const bool opaque = sprite.exact && allOpaque(surface.get());
        return Bitmap{std::move(surface), opaque};
    });
}

Sprites::Key Sprites::keyOf(const Artwork& artwork, const Sprite& sprite) {
    const Matrix& to = sprite.toBitmap;
    // toCanvas is left out, so sprites that differ only in where they land share a bitmap.
    return {artwork.fingerprint, sprite.width, sprite.height, {to.xx, to.yx, to.xy, to.yy, to.dx, to.dy}};
}
