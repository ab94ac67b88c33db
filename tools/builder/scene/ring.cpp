/*
 * Draws a ring as a coloured line over a wider white one, which leaves a white edge.
 */
#include "scene/ring.h"

#include "look/palette.h"
#include "scene/drawing.h"

Placement ringRound(const Box& box, double thickness) {
    const double shorter = std::min(box.width, box.height), longer = std::max(box.width, box.height);
    // At thickness 6, a 100 by 80 box gets a circle 124 across; 100 by 60 gets a rectangle.
    const bool round = longer < shorter * 1.4 && longer < thickness * 30;
    const Box around = (round ? Box::around(box.centre(), longer, longer) : box).inset(-2 * thickness);
    const Path path = round ? Path::ellipse(around) : Path::rectangle(around, std::min(shorter / 2, thickness * 5));
    return grouped({stroked(path, palette::white, thickness * 1.8), stroked(path, palette::act, thickness)});
}
