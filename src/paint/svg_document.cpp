/*
 * Parses SVG text into a librsvg handle and paints it into cairo bitmaps. The constructor decides
 * whether there is a handle; without one, rendering gives a clear bitmap and there are no drawn
 * bounds. Bounds are found by rendering the picture once at a chosen scale and searching the
 * bitmap for ink, so they rely on the same drawing path as ordinary painting.
 */
#include "paint/svg_document.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "module/svg_check.h"
#include "paint/svg_opacity.h"

namespace {

// A document without a view box takes its size in pixels, placed at 0, 0. If it has no such size
// either, it gets the stage's area.
Box viewBoxOf(RsvgHandle* handle) {
    gboolean given = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &given, &box);
    if (given) return {box.x, box.y, box.width, box.height};
    Box size;
    return rsvg_handle_get_intrinsic_size_in_pixels(handle, &size.width, &size.height) ? size : stageArea;
}

RsvgRectangle rectangleOf(const Box& box) {
    return {box.x, box.y, box.width, box.height};
}

// Refuses boxes thinner than 0.01 or reaching 100000 or more in position and size together. NaN is
// refused too, because a comparison with it is false.
bool isModest(const Box& box) {
    return std::min(box.width, box.height) > 1e-2 && std::abs(box.x) + std::abs(box.y) + box.width + box.height < 1e5;
}

PixelBox inkedPixels(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    PixelBox inked;
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        const std::uint32_t* row = rowOf(surface, y);
        // A row without ink ends with left equal to right and gives a box of width 0. Any value
        // but 0 counts as ink, however faint.
        int left = 0, right = width;
        while (left < right && row[left] == 0) ++left;
        while (left < right && row[right - 1] == 0) --right;
        inked = inked.united({left, y, right - left, 1});
    }
    return inked;
}

// Turns a bitmap over along each axis that the matrix reverses.
Matrix mirrorUndoing(const Matrix& matrix, double width, double height) {
    // With xx = -2 and a width of 100, x maps to 100 - x, so what lay at 30 lands at 70, still
    // inside the bitmap.
    const bool across = matrix.xx < 0, down = matrix.yy < 0;
    return {.xx = across ? -1.0 : 1.0, .yy = down ? -1.0 : 1.0, .dx = across ? width : 0, .dy = down ? height : 0};
}

}  // namespace

SvgDocument::SvgDocument(std::string_view source) {
    if (!flawOfSvg(source).empty()) return;
    const std::string svg = withOpacityOnFills(source);
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
    if (handle) viewBox = viewBoxOf(handle.get());
    // Without a handle the view box is still the empty default, which fails the test as well.
    if (!isModest(viewBox)) handle.reset();
}

Surface SvgDocument::render(const Matrix& matrix, int width, int height) const {
    Surface surface = clearSurface(width, height);
    if (!handle || !cairo_image_surface_get_data(surface.get()) || !isPaintable(matrix)) return surface;

    // librsvg loses half-transparent elements where an axis is reversed, so it is the bitmap that is mirrored.
    if (const Matrix mirror = mirrorUndoing(matrix, width, height); mirror != Matrix{}) {
        const Context context{cairo_create(surface.get())};
        // The inner call gets a matrix whose xx and yy are no longer negative, so it goes one
        // level deep. The mirror is its own inverse, so painting through it restores the
        // orientation asked for.
        paintBitmap(context.get(), render(mirror * matrix, width, height).get(), mirror, 1);
        return surface;
    }

    drawOn(surface.get(), matrix);
    cairo_surface_flush(surface.get());
    return surface;
}

void SvgDocument::drawOn(cairo_surface_t* surface, const Matrix& matrix) const {
    const Context context{cairo_create(surface)};
    transform(context.get(), matrix);
    // With the view box as its own viewport, librsvg adds no scaling, and `matrix` alone places
    // the picture.
    const RsvgRectangle viewport = rectangleOf(viewBox);
    rsvg_handle_render_document(handle.get(), context.get(), &viewport, nullptr);
}

std::optional<Box> SvgDocument::drawnBounds() const {
    const RsvgRectangle viewport = rectangleOf(viewBox);
    RsvgRectangle ink{}, logical{};
    if (!handle || !rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &logical, nullptr))
        return {};
    const Box rough{ink.x, ink.y, ink.width, ink.height};
    if (!isModest(rough)) return {};

    // librsvg's own box is loose round what is turned or clipped, so the pixels decide.
    constexpr double pixelsAcross = 512;
    // The largest power of two that keeps the longer side within 512 pixels: a side of 100 gives
    // log2(5.12) = 2.36, so scale 4 and 400 pixels. Its reciprocal is exact, so scaling back adds
    // no error of its own.
    const double scale = std::exp2(std::floor(std::log2(pixelsAcross / std::max(rough.width, rough.height))));
    // Two spare pixels on each side leave room for soft edges that spill over the rough box.
    const PixelBox frame = PixelBox::touchedBy(Matrix::scaling(scale)(rough).inset(-2));
    const Matrix toPixels = Matrix::translation({-frame.box().x, -frame.box().y}) * Matrix::scaling(scale);
    const PixelBox inked = inkedPixels(render(toPixels, frame.width, frame.height).get());
    if (inked.empty()) return {};
    // Undoes toPixels in reverse order: first the shift by the frame's corner, then the scale.
    return Matrix::scaling(1 / scale)(inked.box().moved(frame.x, frame.y));
}
