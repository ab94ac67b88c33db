/*
 * Draws the frame round a video in two layers: a filled, rounded plate, and two stroked arcs for
 * the upper corners of the picture. Both are derived from the same picture box and border, so that
 * their curves fit together.
 */
#include "look/video_frame.h"

#include "look/palette.h"

namespace {

// The two curves share a centre, so the inner radius is the outer one less the border.
constexpr double frameRadius = 28, windowRadius = frameRadius - Video::border;

// A quarter of a ring, from straight above its centre to the left (-1) or to the right (1).
Shape corner(Point centre, double side) {
    // A stroke is centred on its path, so half a border is added to make it cover the band from
    // `windowRadius` to `frameRadius`. The handle length makes a cubic curve follow a quarter
    // circle closely.
    constexpr double radius = windowRadius + Video::border / 2, handle = 0.5523 * radius;
    const Path arc{.verbs = {Path::Verb::Move, Path::Verb::Curve},
                   .points = {centre + Point{0, -radius}, centre + Point{side * handle, -radius},
                              centre + Point{side * radius, -handle}, centre + Point{side * radius, 0}}};
    return {.path = arc, .stroke = palette::ink, .strokeWidth = Video::border};
}

}  // namespace

Placement videoFrame(const Box& picture) {
    const Box plate = Video{.skin = Video::Skin::Full, .picture = picture}.bounds();
    return place(Shape{.path = Path::rectangle(plate, frameRadius), .fill = palette::ink});
}

std::vector<Shape> videoFrameCorners(const Box& picture) {
    return {corner({picture.x + windowRadius, picture.y + windowRadius}, -1),
            corner({picture.right() - windowRadius, picture.y + windowRadius}, 1)};
}
