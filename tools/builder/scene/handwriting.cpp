/*
 * Reads the strokes of single characters and sets them side by side as text. Each stroke comes
 * with a cue path, which becomes a numbered badge at its start and an arrow along the rest. Cues
 * are checked within a character when it is read; between characters, writing keeps them apart by
 * spacing.
 */
#include "scene/handwriting.h"

#include <cmath>

#include "base/words.h"
#include "module/matrix.h"
#include "scene/thing_kinds.h"

namespace {

// The least white between a cue and anything else.
constexpr double clearance = 3;

// The points of a path from `start` along it to its end, a few units apart.
std::vector<Point> pointsAlong(const Path& path, double start = 0) {
    const double length = path.length();
    // Rounding up keeps steps to 4 units at most: a length of 30 gives 8 steps of 3.75.
    const int steps = static_cast<int>((length - start) / 4) + 1;
    std::vector<Point> points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(path.pointAt(std::lerp(start / length, 1.0, static_cast<double>(step) / steps)));
    return points;
}

Path arrowAlong(const Path& cue) {
    constexpr double start = Stroke::badgeRadius + 8, barbLength = 15, barbAngle = 40;
    // The arrow starts 27 along the cue, 8 beyond the badge's edge. A cue shorter than 42 has no
    // room for it and leaves just the badge.
    if (cue.length() < start + barbLength) return {};
    Path arrow = Path::polyline(pointsAlong(cue, start));
    // The barbs are a point 15 back along the cue, turned about the tip by 40 degrees each way, so
    // they follow the cue's direction there.
    const Point tip = arrow.points.back(), behind = cue.pointAt(1 - barbLength / cue.length());
    return arrow +=
           Path::polyline({Matrix::rotation(barbAngle, tip)(behind), tip, Matrix::rotation(-barbAngle, tip)(behind)});
}

Stroke readStroke(const Entry& entry, int number) {
    if (!entry.isList() || entry.values().size() != 2) entry.fail("write a stroke as [its path, its cue's path]");
    const Path path = pathOf(entry.values()[0]), cue = pathOf(entry.values()[1]);
    if (path.length() == 0) entry.fail("this stroke has no length; write a dot as \"M0 76 v1\"");
    return {path, number, cue.points.front(), arrowAlong(cue)};
}

// Whether the cue of `stroke` keeps clear of a line of that width.
bool cueClears(const Stroke& stroke, const Path& line, double width) {
    const auto clears = [&](Point point, double radius) {
        // From a pen stroke a badge's centre must keep 19 + 14 + 3 = 36 away, and the arrow's
        // points 2.5 + 14 + 3 = 19.5.
        return line.distanceTo(point) >= radius + width / 2 + clearance;
    };
    return clears(stroke.badge, Stroke::badgeRadius) &&
           std::ranges::all_of(stroke.arrow.points, [&](Point point) { return clears(point, Stroke::arrowWidth / 2); });
}

bool cueClears(const Stroke& stroke, const Stroke& other) {
    if (!cueClears(stroke, other.path, Stroke::penWidth)) return false;
    // A cue must clear its own stroke too, but not itself. Sameness is told by address, so pass
    // references into one list, not copies.
    return &stroke == &other ||
           (cueClears(stroke, other.arrow, Stroke::arrowWidth) &&
            cueClears(stroke, Path::polyline({other.badge, other.badge}), 2 * Stroke::badgeRadius));
}

std::vector<Stroke> readCharacter(const Entry& entry) {
    if (entry.key().size() != 1 || entry.values().empty()) entry.fail("give one character and its strokes here");
    std::vector<Stroke> strokes;
    for (const Entry& stroke : entry.values())
        strokes.push_back(readStroke(stroke, static_cast<int>(strokes.size()) + 1));
    for (const Stroke& stroke : strokes)
        for (const Stroke& other : strokes)
            if (!cueClears(stroke, other))
                entry.values()[stroke.number - 1].fail("this cue touches stroke " + std::to_string(other.number) +
                                                       " or its cue; move it away");
    return strokes;
}

Box inkBounds(const std::vector<Stroke>& strokes) {
    // A path's bounds follow the middle of the line; the negative inset adds half the pen's width,
    // 14, on each side.
    return pathThrough(strokes).bounds().inset(-Stroke::penWidth / 2);
}

Box boundsWithCues(const std::vector<Stroke>& strokes) {
    Box bounds = inkBounds(strokes);
    for (const Stroke& stroke : strokes)
        bounds =
            bounds.united(Box::around(stroke.badge, 0, 0).inset(-Stroke::badgeRadius)).united(stroke.arrow.bounds());
    return bounds;
}

void shift(std::vector<Stroke>& strokes, Point by) {
    for (Stroke& stroke : strokes) {
        stroke.badge = stroke.badge + by;
        for (Path* path : {&stroke.path, &stroke.arrow})
            for (Point& point : path->points) point = point + by;
    }
}

}  // namespace

Handwriting::Handwriting(const Entry& characters) {
    // The right side is evaluated first, so readCharacter has checked that the key is one
    // character long before it is indexed.
    for (const Entry& character : characters.values()) strokesOf[character.key()[0]] = readCharacter(character);
}

std::vector<Stroke> Handwriting::write(std::string_view text, double gap, Point top) const {
    std::vector<Stroke> written;
    for (const char character : text) {
        if (!strokesOf.contains(character))
            throw ContentError("there are no strokes for " + quoted(std::string(1, character)) +
                               "; use letters and digits");
        std::vector<Stroke> next = strokesOf.at(character);
        if (!written.empty())
            shift(next, {std::max(inkBounds(written).right() + gap - inkBounds(next).x,
                                  boundsWithCues(written).right() + 2 * clearance - boundsWithCues(next).x),
                         0});
        written.insert(written.end(), next.begin(), next.end());
    }
    // Centring goes by the ink, without the cues. Height moves by `top.y` alone, so the characters
    // keep their place on the lines.
    shift(written, {top.x - inkBounds(written).centre().x, top.y});
    return written;
}

Path pathThrough(const std::vector<Stroke>& strokes) {
    Path whole;
    for (const Stroke& stroke : strokes) whole += stroke.path;
    return whole;
}
