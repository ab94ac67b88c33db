/*
 * Value types for points and upright boxes in double coordinates, with the area of the stage. A
 * box stores its corner and size, and its edges, centre and combinations are worked out from
 * these, with y growing downwards.
 */
#pragma once

#include <algorithm>

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

// An upright rectangle. One without area is empty: it holds no point and overlaps nothing.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    static constexpr Box around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    bool operator==(const Box&) const = default;
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a NaN width or height counts as empty too.
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr Box moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    // A negative margin makes it larger.
    constexpr Box inset(double margin) const {
        // Too large a margin leaves a negative size, which is empty: 100 by 20 inset by 15 gives
        // 70 by -10.
        return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
    }

    // The right and bottom edges are outside, so boxes that lie side by side share no point.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool overlaps(const Box& other) const { return !intersected(other).empty(); }

    // Boxes that lie apart give size 0, not a negative one: spans 0 to 10 and 20 to 30 give left
    // 20 and width 0.
    Box intersected(const Box& other) const {
        const double left = std::max(x, other.x), top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    // An empty box is passed over, so a default one can start a running union without pulling it
    // to 0, 0.
    Box united(const Box& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        const double left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
};

inline constexpr Box stageArea{0, 0, 1280, 720};
