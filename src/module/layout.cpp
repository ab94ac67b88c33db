/*
 * Derives a text's plain string and the outer boxes of shapes and videos from their stored parts.
 */
#include "module/layout.h"

std::string Text::plain() const {
    std::string whole;
    for (const Run& run : runs) whole += run.text;
    return whole;
}

Box Shape::bounds() const {
    if (path.points.empty()) return {};
    // The stroke straddles the path, so a width of 4 grows the box by 2 on each side.
    return path.bounds().inset(stroke ? -strokeWidth / 2 : 0);
}

Box Video::bounds() const {
    if (skin == Skin::Small) return picture;
    return {picture.x - border, picture.y - border, picture.width + 2 * border, border + picture.height + barHeight};
}
