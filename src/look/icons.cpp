/*
 * Draws icons from a table of path strings. icon() walks the whole table, turns each part that
 * bears the wanted name into a shape and groups the shapes in table order, so an icon of several
 * parts is several rows with the same name. The caller's colour goes to the strokes and the solid
 * fills; only a White fill ignores it.
 */
#include "look/icons.h"

#include "look/palette.h"

namespace {

enum class Fill { None, Solid, White };

// An icon is all the parts of its name, bottom first.
struct Part {
    std::string_view icon, path;
    double strokeWidth = 0;
    Fill fill = Fill::None;
};

// Shared by "sound" and "mute", which differ in the strokes beside it.
constexpr std::string_view loudspeaker = "M-19-7H-11L0-16V16L-11 7H-19Z";

// The order of rows with one name matters: the white panel of "intro" comes before its triangle,
// which it would otherwise cover.
constexpr Part parts[] = {
    {"home", "M0-20L21-2H15V18H6V5H-6V18H-15V-2H-21Z", 5, Fill::Solid},
    {"next", "M-18 0H17M2-17L19 0L2 17", 10},
    {"previous", "M18 0H-17M-2-17L-19 0L-2 17", 10},
    {"replay", "M-13-11A18 18 0 1 1-17.5 6", 8},
    {"replay", "M-21-21V-4H-4Z", 4, Fill::Solid},
    {"play", "M-10-17L19 0L-10 17Z", 8, Fill::Solid},
    {"pause", "M-12-14H-8V14H-12ZM8-14H12V14H8Z", 8, Fill::Solid},
    {"sound", loudspeaker, 4, Fill::Solid},
    {"sound", "M8-7Q13 0 8 7M15-15Q26 0 15 15", 4.5},
    {"mute", loudspeaker, 4, Fill::Solid},
    {"mute", "M10-7L22 7M22-7L10 7", 4.5},
    {"full-screen", "M-17-6V-17H-6M6-17H17V-6M17 6V17H6M-6 17H-17V6", 6},
    {"leave-full-screen", "M-18-7H-7V-18M7-18V-7H18M18 7H7V18M-7 18V7H-18", 6},
    {"tick", "M-16 1L-5 13L17-12", 9},
    {"cross", "M-13-13L13 13M13-13L-13 13", 9},
    {"again", "M-19 2Q-19-12-5-12H14M19-2Q19 12 5 12H-14", 6},
    {"again", "M12-20L22-12L12-4ZM-12 20L-22 12L-12 4Z", 3, Fill::Solid},
    {"intro", "M-11-26L0-15L11-26M-13 20L-16 25M13 20L16 25", 4.5},
    {"intro", "M-15-14H15A8 8 0 0 1 23-6V12A8 8 0 0 1 15 20H-15A8 8 0 0 1-23 12V-6A8 8 0 0 1-15-14Z", 5, Fill::White},
    {"intro", "M-4-4L8 3L-4 10Z", 3, Fill::Solid},
};

// value() has no fallback, so each path in the table must be one that Path::parse() accepts.
Shape shapeOf(const Part& part, Colour colour) {
    Shape shape{.path = Path::parse(part.path).value(), .stroke = colour, .strokeWidth = part.strokeWidth};
    // Without a fill the shape keeps its default one. A White part is still stroked in the icon's
    // colour.
    if (part.fill != Fill::None) shape.fill = part.fill == Fill::White ? palette::white : colour;
    return shape;
}

}  // namespace

Placement icon(std::string_view name, Colour colour) {
    std::vector<Placement> shapes;
    for (const Part& part : parts)
        if (part.icon == name) shapes.push_back(place(shapeOf(part, colour)));
    return grouped(std::move(shapes));
}
