#pragma once

#include <optional>
#include <string_view>

#include "paint/cairo_tools.h"

using RsvgHandle = struct _RsvgHandle;

// A parsed SVG document, in the coordinates of its view box. One in which flawOfSvg() finds a flaw draws nothing.
class SvgDocument {
public:
    explicit SvgDocument(std::string_view source);

    // `matrix` maps the document to the bitmap's pixels.
    Surface render(const Matrix& matrix, int width, int height) const;
    // Tight round what it draws; empty where that is nothing.
    std::optional<Box> drawnBounds() const;

private:
    void drawOn(cairo_surface_t* surface, const Matrix& matrix) const;

    OwnedObject<RsvgHandle> handle;
    Box viewBox;
};
