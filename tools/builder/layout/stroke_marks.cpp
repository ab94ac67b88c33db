/*
 * Draws the marks for learning to write: the strokes still to be traced with dots along them, the
 * numbered cue for one stroke, and the pencil. Each is returned as one group, to be placed as a
 * whole.
 */
#include "layout/stroke_marks.h"

#include <cmath>

#include "look/palette.h"
#include "scene/drawing.h"
#include "scene/wording.h"

namespace {

constexpr Colour dotColour = 0x8A93B8FF;

Path disc(Point centre, double radius) {
    return Path::ellipse(Box::around(centre, 2 * radius, 2 * radius));
}

// Dashes would crowd where strokes cross, or where the pen goes back over one.
Path dotsAlong(const std::vector<Stroke>& strokes) {
    constexpr double spacing = 13, startRadius = 5, radius = 2;
    Path dots;
    std::vector<Point> taken;
    const auto addDot = [&](Point at, double size) {
        // Dots closer than 9.1 to one already there are dropped, whichever stroke that one belongs
        // to.
        const auto isNear = [&](Point other) { return std::hypot(at.x - other.x, at.y - other.y) < spacing * 0.7; };
        if (std::ranges::any_of(taken, isNear)) return;
        taken.push_back(at);
        dots += disc(at, size);
    };
    // The large starting dots of all strokes go first, so that no small dot can take their place.
    // Strokes that start at the same point share one. A path must have at least one point.
    for (const Stroke& stroke : strokes) addDot(stroke.path.points.front(), startRadius);
    for (const Stroke& stroke : strokes) {
        // Rounding fits a whole number of steps to the stroke: a length of 100 gives 8 steps of
        // 12.5. Below 6.5 there are none, so the start dot stands alone and nothing is divided by
        // 0.
        const double steps = std::round(stroke.path.length() / spacing);
        for (int step = 1; step <= steps; ++step) addDot(stroke.path.pointAt(step / steps), radius);
    }
    return dots;
}

}  // namespace

Placement untracedStrokes(const std::vector<Stroke>& strokes) {
    return grouped({stroked(pathThrough(strokes), untraced, Stroke::penWidth), filled(dotsAlong(strokes), dotColour)});
}

Placement strokeCue(const Stroke& stroke, Colour colour) {
    const Wording number{std::to_string(stroke.number), Wording::smallest, palette::white};
    std::vector<Placement> parts{filled(disc(stroke.badge, Stroke::badgeRadius), colour),
                                 moved(number.write({}), stroke.badge)};
    // A stroke may have no arrow, and then the cue is just the badge.
    if (!stroke.arrow.points.empty()) parts.push_back(stroked(stroke.arrow, colour, Stroke::arrowWidth));
    return grouped(std::move(parts));
}

// The point lies at the origin and the body runs to the right, so moving the group to a spot puts
// the tip there. Neighbouring parts overlap to leave no seams: the ferrule covers the rubber's
// rounded left end, and the barrel laid over it covers its first 4 units.
Placement writingPencil() {
    constexpr Colour wood = 0xF5D5A8FF, ferrule = 0xB4BDD4FF, rubber = 0xFF8AA0FF;
    return grouped({plate({104, -12, pencilLength - 104, 24}, 8, rubber), plate({100, -12, 16, 24}, 0, ferrule),
                    filled(Path::polygon({{0, 0}, {26, -12}, {27, -12}, {27, 12}, {26, 12}}), wood),
                    filled(Path::polygon({{-1, 0}, {10, -4.7}, {10, 4.7}}), palette::blueLip),
                    plate({26, -12, 78, 24}, 0, palette::sun), plate({26, 4, 78, 8}, 0, palette::sunLip)});
}
