/*
 * Draws shapes with cairo and works out which box of pixels they stay within. paintShape() asks
 * reachOf() first: an empty box means that there is nothing to draw, or that the numbers are too
 * large for cairo. It then applies the matrix and fills before it strokes. A fill or a whole
 * stroke gets its path from trace(), a partial stroke from traceStart().
 */
#include "paint/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

bool isStroked(const Shape& shape) {
    return shape.stroke != 0 && shape.strokeWidth > 0;
}

void traceStart(cairo_t* cairo, const Path& path, double fraction) {
    double left = path.length() * fraction;
    for (const std::vector<Point>& outline : path.flattened()) {
        // This leaves no current point, so the next cairo_line_to() starts an outline instead of
        // joining it to the last one.
        cairo_new_sub_path(cairo);
        for (std::size_t index = 0; index < outline.size(); ++index) {
            if (left <= 0) return;
            // The first point is paired with itself: a step of length zero that only sets the
            // start.
            const Point from = outline[index == 0 ? 0 : index - 1], step = outline[index] - from;
            const double length = std::hypot(step.x, step.y);
            const Point to = length > left ? from + step * (left / length) : outline[index];
            cairo_line_to(cairo, to.x, to.y);
            left -= length;
        }
    }
}

// Dashes that cairo would refuse, or take minutes over, leave the line solid.
void setDashes(cairo_t* cairo, const Shape& shape) {
    constexpr double mostDashes = 2000;
    const std::vector<double>& dashes = shape.dashes;
    if (dashes.empty() || !std::ranges::all_of(dashes, [](double dash) { return dash >= 0 && dash < 1e6; })) return;
    // Dashes of 6 and 4 have a mean of 5, so they are used on a path shorter than 5 * 2000 =
    // 10000. The lower bound on the mean also keeps out dashes that are all zero.
    const double mean = std::reduce(dashes.begin(), dashes.end()) / dashes.size();
    if (mean > 1e-3 && shape.path.length() < mean * mostDashes)
        cairo_set_dash(cairo, dashes.data(), static_cast<int>(dashes.size()), 0);
}

void fill(cairo_t* cairo, const Shape& shape, double alpha) {
    trace(cairo, shape.path);
    setColour(cairo, shape.fill, alpha);
    cairo_fill(cairo);
}

void stroke(cairo_t* cairo, const Shape& shape, double alpha, double drawn) {
    if (drawn < 1)
        traceStart(cairo, shape.path, drawn);
    else
        trace(cairo, shape.path);
    setColour(cairo, shape.stroke, alpha);
    cairo_set_line_width(cairo, shape.strokeWidth);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    setDashes(cairo, shape);
    cairo_stroke(cairo);
}

}  // namespace

Box reachOf(const Path& path, const Matrix& matrix, double strokeWidth) {
    constexpr double farthest = 1e5, widest = 4e3;
    // The matrix turns the round pen into an ellipse, and the length of a matrix row times the
    // width is its full extent on that axis: with xx = 3, xy = 4 and a width of 2, pen.x is 10.
    const Point pen{std::hypot(matrix.xx, matrix.xy) * strokeWidth, std::hypot(matrix.yx, matrix.yy) * strokeWidth};
    // The comparison is negated so that a NaN fails it too, as in the test on each point below.
    if (path.points.empty() || !isPaintable(matrix) || !(pen.x + pen.y < widest)) return {};
    Point least{farthest, farthest}, most{-farthest, -farthest};
    // A curve stays within the hull of its control points, so their extremes bound it without
    // flattening.
    for (const Point control : path.points) {
        const Point point = matrix(control);
        if (!(std::abs(point.x) + std::abs(point.y) < farthest)) return {};
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return {least.x - pen.x / 2, least.y - pen.y / 2, most.x - least.x + pen.x, most.y - least.y + pen.y};
}

Box reachOf(const Shape& shape, const Matrix& matrix) {
    if (isStroked(shape)) return reachOf(shape.path, matrix, shape.strokeWidth);
    return shape.fill != 0 ? reachOf(shape.path, matrix) : Box{};
}

void trace(cairo_t* cairo, const Path& path) {
    // The points have to match the verbs: one for a move or a line, three for a curve, none for a
    // close.
    const Point* point = path.points.data();
    for (const Path::Verb verb : path.verbs) {
        switch (verb) {
            case Path::Verb::Move:
                cairo_move_to(cairo, point->x, point->y);
                ++point;
                break;
            case Path::Verb::Line:
                cairo_line_to(cairo, point->x, point->y);
                ++point;
                break;
            case Path::Verb::Curve:
                cairo_curve_to(cairo, point[0].x, point[0].y, point[1].x, point[1].y, point[2].x, point[2].y);
                point += 3;
                break;
            case Path::Verb::Close: cairo_close_path(cairo); break;
        }
    }
}

void paintShape(cairo_t* cairo, const Shape& shape, const Matrix& matrix, double alpha, double drawn) {
    if (reachOf(shape, matrix).empty()) return;
    const Saved saved{cairo};
    const bool filled = shape.fill != 0, stroked = isStroked(shape) && drawn > 0;
    // Faded one by one, the fill would show through the stroke.
    const bool asOne = filled && stroked && alpha < 1;
    if (asOne) cairo_push_group(cairo);
    transform(cairo, matrix);
    if (filled) fill(cairo, shape, asOne ? 1 : alpha);
    if (stroked) stroke(cairo, shape, asOne ? 1 : alpha, drawn);
    if (asOne) {
        cairo_pop_group_to_source(cairo);
        cairo_paint_with_alpha(cairo, alpha);
    }
}
