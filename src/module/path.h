#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

// An outline of lines and cubic curves.
struct Path {
    enum class Verb : std::uint8_t { Move, Line, Curve, Close };  // they take 1, 1, 3 and 0 points

    std::vector<Verb> verbs;
    std::vector<Point> points;

    // From SVG path data, arcs included; empty where that is malformed.
    static std::optional<Path> parse(std::string_view data);
    static Path rectangle(const Box& box, double radius = 0);
    // Clockwise from the top.
    static Path ellipse(const Box& box);
    static Path polyline(const std::vector<Point>& corners);
    static Path polygon(const std::vector<Point>& corners);

    bool operator==(const Path&) const = default;
    // The outlines of `other` after this one's.
    Path& operator+=(const Path& other);

    // Whether it begins with a Move and has the points that its verbs take. All that follows relies on it.
    bool wellFormed() const;
    // Each outline as a run of short straight segments.
    std::vector<std::vector<Point>> flattened() const;
    Box bounds() const;
    double length() const;
    // The point at `fraction` (0 to 1) of the way along.
    Point pointAt(double fraction) const;
    // By the non-zero rule.
    bool contains(Point point) const;
    double distanceTo(Point point) const;
};
