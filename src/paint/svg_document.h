#pragma once

#include <optional>
#include <string_view>

#include "paint/cairo_tools.h"

using RsvgHandle = struct _RsvgHandle;

// A parsed SVG document, in the coordinates of its view box. One in which flawOfSvg() finds a flaw draws nothing.
class SvgDocument {
public:
    explicit SvgDocument(std::string_view source);

    // It may leave the context in an error state, so give it one of its own.
    void draw(cairo_t* cairo);
    // Tight round what it draws; empty where that is nothing.
    std::optional<Box> drawnBounds();

private:
    OwnedObject<RsvgHandle> handle;
    Box viewBox;
};
