#pragma once

#include "paint/cairo_tools.h"
#include "runtime/marks.h"

// A drawing on a bitmap of its own, so that neither a new segment nor a repaint costs more as the drawing grows.
class Ink {
public:
    // `matrix` maps the drawing to the canvas; `window` is the part of the canvas in which it can show.
    Ink(const Matrix& matrix, const PixelBox& window);

    // Draws the segments that it does not hold yet, and says where.
    PixelBox catchUp(const Mark::Strokes& strokes);
    PixelBox reach() const { return inked; }
    void paint(cairo_t* cairo, double alpha) const;

private:
    Matrix matrix;
    PixelBox window, inked;
    Surface surface;
    std::size_t held = 0;
};
