/*
 * Builds outlines from boxes and corner lists, and measures them. The builders append verbs and
 * points in step, so that each verb finds its points in order. The measurements go through
 * flattened, which replaces curves by short straight pieces, and then work segment by segment;
 * results on curves are therefore close, not exact. Flattening reads points without checking, so a
 * path from elsewhere must pass wellFormed first.
 */
#include "module/path.h"

#include <cmath>
#include <limits>

namespace {

double norm(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

Point between(Point from, Point to, double fraction) {
    return from + (to - from) * fraction;
}

void appendCurve(std::vector<Point>& outline, Point first, Point second, Point end) {
    const Point start = outline.back();
    // Enough pieces to stay within a tenth of a unit, and an even number, so that one ends on the curve's middle.
    const double bend = std::max(norm(start - first * 2 + second), norm(first - second * 2 + end));
    // Chords stray from the curve by at most 0.75 * bend / pieces², and pieces² is at least 8 *
    // bend below the cap. A bend of 0 gives 2 pieces, 50 gives 22, and 64 is the most.
    const int pieces = 2 * static_cast<int>(std::min(32.0, 1 + std::sqrt(2 * bend)));
    for (int piece = 1; piece < pieces; ++piece) {
        const double t = static_cast<double>(piece) / pieces, u = 1 - t;
        outline.push_back(start * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t));
    }
    outline.push_back(end);
}

// Visits no segment between outlines, nor one that closes an open outline.
template <class Visit>
void forEachSegment(const Path& path, Visit visit) {
    for (const auto& outline : path.flattened())
        for (std::size_t end = 1; end < outline.size(); ++end) visit(outline[end - 1], outline[end]);
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from, offset = point - from;
    const double squared = along.x * along.x + along.y * along.y;
    // The projection of the point onto the line, as a share of the segment; a segment without
    // length counts as its start.
    const double fraction = squared > 0 ? (offset.x * along.x + offset.y * along.y) / squared : 0;
    return norm(point - between(from, to, std::clamp(fraction, 0.0, 1.0)));
}

// 1 or -1, by its direction, where the segment passes to the right of the point.
int crossing(Point point, Point from, Point to) {
    // An end level with the point counts as above it, so a corner shared by two segments is not
    // counted twice: for y = 5, a segment from 0 to 5 gives nothing and the next, from 5 to 10,
    // counts. Level segments drop out too, so the division below is never by 0.
    if ((from.y <= point.y) == (to.y <= point.y)) return 0;
    if (between(from, to, (point.y - from.y) / (to.y - from.y)).x <= point.x) return 0;
    return to.y > from.y ? 1 : -1;
}

// Rounds the corner that lies between the path's last point and `end`.
void appendQuarterEllipse(Path& path, Point corner, Point end) {
    // With this share of the way to the corner, the curve's middle lies on the ellipse.
    constexpr double handle = 0.5522847498307936;
    path.verbs.push_back(Path::Verb::Curve);
    path.points.insert(path.points.end(),
                       {between(path.points.back(), corner, handle), between(end, corner, handle), end});
}

}  // namespace

Path Path::rectangle(const Box& box, double radius) {
    const std::vector<Point> corners{
        {box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
    // Opposite corners may at most meet: a box of 100 by 40 cuts a radius of 30 to 20.
    radius = std::min({radius, box.width / 2, box.height / 2});
    if (radius <= 0) return polygon(corners);

    // Steps of one radius along each side, clockwise. From the top left, the line runs to a radius
    // short of the top right corner, and the curve ends a radius below it. The fourth curve ends
    // at the starting point.
    const Point sides[] = {{radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}};
    Path path = polyline({corners[0] + sides[0]});
    for (std::size_t side = 0; side < 4; ++side) {
        const std::size_t next = (side + 1) % 4;
        path.verbs.push_back(Verb::Line);
        path.points.push_back(corners[next] - sides[side]);
        appendQuarterEllipse(path, corners[next], corners[next] + sides[next]);
    }
    path.verbs.push_back(Verb::Close);
    return path;
}

Path Path::ellipse(const Box& box) {
    const Point centre = box.centre();
    Path path = polyline({{centre.x, box.y}});
    appendQuarterEllipse(path, {box.right(), box.y}, {box.right(), centre.y});
    appendQuarterEllipse(path, {box.right(), box.bottom()}, {centre.x, box.bottom()});
    appendQuarterEllipse(path, {box.x, box.bottom()}, {box.x, centre.y});
    appendQuarterEllipse(path, {box.x, box.y}, {centre.x, box.y});
    path.verbs.push_back(Verb::Close);
    return path;
}

Path Path::polyline(const std::vector<Point>& corners) {
    Path path{.verbs = std::vector(corners.size(), Verb::Line), .points = corners};
    if (!corners.empty()) path.verbs.front() = Verb::Move;
    return path;
}

Path Path::polygon(const std::vector<Point>& corners) {
    Path path = polyline(corners);
    if (!corners.empty()) path.verbs.push_back(Verb::Close);
    return path;
}

Path& Path::operator+=(const Path& other) {
    verbs.insert(verbs.end(), other.verbs.begin(), other.verbs.end());
    points.insert(points.end(), other.points.begin(), other.points.end());
    return *this;
}

bool Path::wellFormed() const {
    std::size_t needed = 0;
    for (const Verb verb : verbs) {
        if (verb > Verb::Close) return false;
        // Move and Line add 1 and Close 0, so Move, Line, Curve, Close needs 5 points.
        needed += verb == Verb::Curve ? 3 : verb != Verb::Close;
    }
    return needed == points.size() && (verbs.empty() || verbs.front() == Verb::Move);
}

std::vector<std::vector<Point>> Path::flattened() const {
    std::vector<std::vector<Point>> outlines;
    auto point = points.begin();
    for (const Verb verb : verbs) {
        switch (verb) {
            case Verb::Move: outlines.push_back({*point++}); break;
            case Verb::Line: outlines.back().push_back(*point++); break;
            // Repeats the first point, so the closing side is a segment like the others, and a
            // Line after it goes on from there.
            case Verb::Close: outlines.back().push_back(outlines.back().front()); break;
            case Verb::Curve: appendCurve(outlines.back(), point[0], point[1], point[2]); point += 3;
        }
    }
    return outlines;
}

// Follows the flattened curve, so handles that stick out do not widen the box. A lone point gives
// a box without size.
Box Path::bounds() const {
    if (points.empty()) return {};
    Point least = points.front(), most = least;
    forEachSegment(*this, [&](Point from, Point to) {
        least = {std::min({least.x, from.x, to.x}), std::min({least.y, from.y, to.y})};
        most = {std::max({most.x, from.x, to.x}), std::max({most.y, from.y, to.y})};
    });
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

double Path::length() const {
    double total = 0;
    forEachSegment(*this, [&](Point from, Point to) { total += norm(to - from); });
    return total;
}

// Walks until the distance is used up: with segments of 3 and 5, half the way is 4, which is 1
// into the second. Gaps between outlines add no distance. A fraction of 0 or less gives the first
// point, one above 1 the last end reached.
Point Path::pointAt(double fraction) const {
    Point reached = points.empty() ? Point{} : points.front();
    double remaining = fraction * length();
    forEachSegment(*this, [&](Point from, Point to) {
        const double step = norm(to - from);
        if (remaining > 0) reached = remaining < step ? between(from, to, remaining / step) : to;
        remaining -= step;
    });
    return reached;
}

bool Path::contains(Point point) const {
    int winding = 0;
    for (const auto& outline : flattened())
        for (std::size_t at = 0; at < outline.size(); ++at)
            winding += crossing(point, outline[at], outline[(at + 1) % outline.size()]);
    return winding != 0;
}

double Path::distanceTo(Point point) const {
    // Stays infinite for a path without segments.
    double nearest = std::numeric_limits<double>::infinity();
    forEachSegment(*this,
                   [&](Point from, Point to) { nearest = std::min(nearest, distanceToSegment(point, from, to)); });
    return nearest;
}
