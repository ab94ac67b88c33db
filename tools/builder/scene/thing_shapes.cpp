/*
 * Draws named shapes and free paths, both painted by painted(). A shape is built at its final
 * size, so its line keeps its thickness however large it is. A path is drawn in the coordinates it
 * was written in and scaled afterwards, line included, if it has a size or a room.
 */
#include <cmath>
#include <numbers>

#include "base/words.h"
#include "scene/thing_kinds.h"

namespace {

// Ten corners, 36 degrees apart, lie by turns at 0.5 and 0.24 of the box from its middle. The
// first is the top tip, as y grows downwards.
Path star(const Box& box) {
    std::vector<Point> corners;
    for (int corner = 0; corner < 10; ++corner) {
        const double angle = corner * std::numbers::pi / 5, reach = corner % 2 ? 0.24 : 0.5;
        corners.push_back({std::sin(angle) * reach * box.width, -std::cos(angle) * reach * box.height});
    }
    return Path::polygon(corners);
}

// It points right.
Path arrow(const Box& box) {
    // The head is 0.6 of the height long, but at most 0.6 of the width; `shaft` is half the
    // shaft's thickness. In a box of 200 by 50 the head is 30 long and the shaft 20 thick.
    const double neck = box.right() - std::min(box.height * 0.6, box.width * 0.6), shaft = box.height * 0.2;
    return Path::polygon({{box.x, -shaft},
                          {neck, -shaft},
                          {neck, box.y},
                          {box.right(), 0},
                          {neck, box.bottom()},
                          {neck, shaft},
                          {box.x, shaft}});
}

// The box must lie about the origin: the triangle, the star and the arrow take 0 as its middle.
Path outlineOf(const std::string& name, const Box& box, double radius) {
    if (name == "circle") return Path::ellipse(box);
    if (name == "rectangle") return Path::rectangle(box, radius);
    if (name == "triangle") return Path::polygon({{0, box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}});
    if (name == "star") return star(box);
    if (name == "arrow") return arrow(box);
    throw ContentError(unknown("shape", name, {"circle", "rectangle", "triangle", "star", "arrow"}));
}

Placement painted(const Studio& studio, const Entry& thing, Path path) {
    // With a line and no colour only the outline is drawn; with neither, the shape is white.
    Shape shape{.path = std::move(path),
                .fill = studio.theme.colour(thing["colour"].text(thing["line"] ? "none" : "white")),
                .stroke = studio.theme.colour(thing["line"].text("none"))};
    if (shape.stroke) shape.strokeWidth = thing["thick"].number(6);
    // Dashes grow with the line: at a thickness of 6 they are 12 long and 15.6 apart.
    if (thing["dashed"].flag()) shape.dashes = {shape.strokeWidth * 2, shape.strokeWidth * 2.6};
    return place(std::move(shape));
}

}  // namespace

// Data that can be parsed but holds no points is refused as well.
Path pathOf(const Entry& data) {
    std::optional<Path> path = Path::parse(data.text());
    if (!path || path->points.empty()) data.fail("write SVG path data here, such as \"M0 0 L100 50\"");
    return *path;
}

Depiction drawShape(const Studio& studio, const Entry& thing, std::optional<Point> size, const Setting&) {
    // In a room of 300 by 100 a circle is 100 across, but a "size" of 300 by 100 makes it an
    // ellipse.
    Point extent = size.value_or(Point{128, 128});
    // Only a size of its own makes it longer than it is high: a circle stays a circle in any room.
    if (!thing["size"] && !thing["box"]) extent.x = extent.y = std::min(extent.x, extent.y);
    const Box box = Box::around({}, extent.x, extent.y);
    Path outline = outlineOf(thing["shape"].text(), box, thing["radius"].number(0));
    return {.content = painted(studio, thing, std::move(outline)), .body = box, .sized = true};
}

Depiction drawPath(const Studio& studio, const Entry& thing, std::optional<Point>, const Setting&) {
    return {.content = painted(studio, thing, pathOf(thing["path"]))};
}
