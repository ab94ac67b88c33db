/*
 * Collects strokes on a bitmap the size of the window, adding just the segments past `held`, so
 * catchUp() has to run before paint() for new ones to show.
 */
#include "paint/ink.h"

#include "paint/shapes.h"

Ink::Ink(const Matrix& matrix, const PixelBox& window)
    : matrix{matrix}, window{window}, surface{clearSurface(window.width, window.height)} {}

PixelBox Ink::catchUp(const Mark::Strokes& strokes) {
    const Context context{cairo_create(surface.get())};
    // Canvas pixel (window.x, window.y) is the bitmap's pixel (0, 0).
    cairo_translate(context.get(), -window.x, -window.y);
    PixelBox fresh;
    // Ink is not taken back: a count at or below `held` draws nothing and leaves the bitmap as it
    // was.
    for (; held < std::min(strokes.count, strokes.drawing->segments.size()); ++held) {
        const Drawing::Segment& segment = strokes.drawing->segments[held];
        const Shape line{.path = Path::polyline({segment.from, segment.to}),
                         .stroke = segment.colour,
                         .strokeWidth = segment.thickness};
        paintShape(context.get(), line, matrix);
        fresh = fresh.united(PixelBox::touchedBy(reachOf(line, matrix)).intersected(window));
    }
    inked = inked.united(fresh);
    return fresh;
}

void Ink::paint(cairo_t* cairo, double alpha) const {
    paintBitmap(cairo, surface.get(), Matrix::translation({window.box().x, window.box().y}), alpha);
}
