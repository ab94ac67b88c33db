/*
 * Builds placements from paths and boxes, adjusts ones already built, and measures them. The
 * helpers take a placement by value and hand it back, so calls can be nested. Measuring walks down
 * the tree and multiplies the poses on the way.
 */
#include "scene/drawing.h"

Placement filled(Path path, Colour colour) {
    return place(Shape{.path = std::move(path), .fill = colour});
}

Placement stroked(Path path, Colour colour, double width, std::vector<double> dashes) {
    return place(Shape{.path = std::move(path), .stroke = colour, .strokeWidth = width, .dashes = std::move(dashes)});
}

Placement plate(const Box& box, double radius, Colour colour) {
    return filled(Path::rectangle(box, radius), colour);
}

Placement border(const Box& box, double radius, Colour colour, double width) {
    // A stroke lies half on either side of its path. With width 4 and radius 20 the path is inset
    // by 2 and has radius 18, so the outer edge follows the box.
    return stroked(Path::rectangle(box.inset(width / 2), radius - width / 2), colour, width);
}

Placement moved(Placement placement, Point to, double scale) {
    // This replaces the whole pose, so an earlier turn or alpha is lost; tracks stay.
    placement.motion.pose = {.x = to.x, .y = to.y, .scaleX = scale, .scaleY = scale};
    return placement;
}

Placement masked(std::vector<Placement> children, Path mask) {
    return {.content = Group{std::move(children), std::make_shared<const Path>(std::move(mask))}};
}

Placement during(Placement placement, int first, int last) {
    placement.first = first;
    placement.last = last;
    return placement;
}

Placement shownIn(Placement placement, Looks looks) {
    placement.shownIn = looks;
    return placement;
}

namespace {

Box boundsUnder(const Matrix& outer, const Placement& placement, double frame) {
    const Pose pose = placement.motion.at(frame);
    if (pose.alpha == 0) return {};
    const Matrix matrix = outer * pose.matrix();
    if (const auto* picture = placement.as<Picture>()) return matrix(picture->bounds);
    if (const auto* text = placement.as<Text>()) return matrix(text->bounds);
    if (const auto* shape = placement.as<Shape>()) return matrix(shape->bounds());
    if (const auto* video = placement.as<Video>()) return matrix(video->bounds());

    const Group* group = placement.group();
    // The mask's bounds stand for the group, even where the children cover less.
    if (group && group->mask) return matrix(group->mask->bounds());
    Box bounds;
    for (const Placement& child : group ? group->children : placement.as<Symbol>()->children)
        bounds = bounds.united(boundsUnder(matrix, child, frame));
    return bounds;
}

}  // namespace

Box boundsOf(const Placement& placement, double frame) {
    return boundsUnder({}, placement, frame);
}
