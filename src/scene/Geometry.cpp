/*
 * Holds the plane geometry that takes more than one expression: rectangle tests and unions, and
 * affine maps with their inverses. Each function depends only on its operands and changes nothing.
 */
#include "scene/Geometry.h"

#include <algorithm>
#include <cmath>

namespace scene {

double Point::length() const {
    return std::sqrt(x * x + y * y);
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::united(const Rect& other) const {
    // Both edges of each rectangle are compared, so one with a negative width still counts its
    // true extremes.
    const auto [left, farRight] = std::minmax({x, right(), other.x, other.right()});
    const auto [top, farBottom] = std::minmax({y, bottom(), other.y, other.bottom()});
    return {left, top, farRight - left, farBottom - top};
}

Matrix Matrix::rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Rect Matrix::apply(const Rect& rect) const {
    // Sizes come from the sides, not from differences of corners, so that moving a node never changes them by a hair.
    const Point origin = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A quarter turn of a 10 by 4 rectangle gives across (0, 10) and down (-4, 0), so the box
    // starts 4 left of the mapped origin and measures 4 by 10.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = a * d - b * c;
    // Zero, subnormal, infinite and NaN determinants all count as flat.
    if (!std::isnormal(det)) {
        return std::nullopt;
    }
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace scene
