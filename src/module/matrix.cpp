/*
 * Builds, combines, applies and inverts affine maps. Scaling and rotation about a point are made
 * from translations through the product, whose right-hand map acts first.
 */
#include "module/matrix.h"

#include <cmath>
#include <numbers>

namespace {

// Read from the right: move the pivot to the origin, map, move back. Scaling by 2 about x = 10
// takes 15 to 5, then 10, then 20.
Matrix keepingInPlace(Point pivot, const Matrix& map) {
    return Matrix::translation(pivot) * map * Matrix::translation(pivot * -1);
}

}  // namespace

Matrix Matrix::translation(Point by) {
    return {.dx = by.x, .dy = by.y};
}

Matrix Matrix::scaling(double factor, Point about) {
    return keepingInPlace(about, {.xx = factor, .yy = factor});
}

Matrix Matrix::rotation(double degrees, Point about) {
    const double angle = degrees * std::numbers::pi / 180, sine = std::sin(angle), cosine = std::cos(angle);
    return keepingInPlace(about, {.xx = cosine, .yx = sine, .xy = -sine, .yy = cosine});
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = (*this)(Point{inner.dx, inner.dy});
    return {.xx = xx * inner.xx + xy * inner.yx,
            .yx = yx * inner.xx + yy * inner.yx,
            .xy = xx * inner.xy + xy * inner.yy,
            .yy = yx * inner.xy + yy * inner.yy,
            .dx = origin.x,
            .dy = origin.y};
}

Point Matrix::operator()(Point point) const {
    return {xx * point.x + xy * point.y + dx, yx * point.x + yy * point.y + dy};
}

Box Matrix::operator()(const Box& box) const {
    const Point corner = (*this)(Point{box.x, box.y});
    // The images of the box's two edges. A negative component reaches left of or above the mapped
    // corner, so it moves the result's origin, while the absolute values add up to its size.
    const Point across{xx * box.width, yx * box.width}, down{xy * box.height, yy * box.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverse() const {
    const double determinant = xx * yy - xy * yx;
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12) return {};
    // The fields go in the order xx, yx, xy, yy. The product below takes the offset away first and
    // then undoes the linear part.
    const Matrix linear{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant};
    return linear * translation({-dx, -dy});
}
