#pragma once

#include <optional>

#include "platform/geometry.h"

// An affine map: x' = xx * x + xy * y + dx, y' = yx * x + yy * y + dy.
struct Matrix {
    double xx = 1, yx = 0, xy = 0, yy = 1, dx = 0, dy = 0;

    static Matrix translation(Point by);
    static Matrix scaling(double factor, Point about = {});
    // In degrees, clockwise.
    static Matrix rotation(double degrees, Point about = {});

    bool operator==(const Matrix&) const = default;
    // First `inner`, then this.
    Matrix operator*(const Matrix& inner) const;
    Point operator()(Point point) const;
    // The upright box round the mapped one.
    Box operator()(const Box& box) const;
    // Empty where the map flattens the plane.
    std::optional<Matrix> inverse() const;
};
