#include "look/video_frame.h"

#include "look/palette.h"

namespace {

constexpr double frameRadius = 28, windowRadius = frameRadius - Video::border;

}  // namespace

Placement videoFrame(const Box& picture) {
    const Box plate = Video{.skin = Video::Skin::Full, .picture = picture}.bounds();
    return place(Shape{.path = Path::rectangle(plate, frameRadius), .fill = palette::ink});
}

Path videoWindow(const Box& picture) {
    Path window = Path::rectangle(picture, windowRadius);
    // The points of the lower corners' curves are drawn out into square corners.
    for (Point& point : window.points)
        if (point.y > picture.centre().y)
            point = {point.x < picture.centre().x ? picture.x : picture.right(), picture.bottom()};
    return window;
}
