#pragma once

#include <cmath>

namespace simulation {

/// A position or direction in board units: x grows to the right, y downward.
struct SimVector {
    double x = 0;
    double y = 0;

    double dot(SimVector v) const { return x * v.x + y * v.y; }
    double len() const { return std::sqrt(dot(*this)); }
    double distSquared(SimVector v) const { return (*this - v).dot(*this - v); }
    double dist(SimVector v) const { return std::sqrt(distSquared(v)); }
    double distXY(double px, double py) const { return dist({px, py}); }
    /// The zero vector gives NaN.
    SimVector normalized() const { return *this / len(); }

    SimVector operator+(SimVector v) const { return {x + v.x, y + v.y}; }
    SimVector operator-(SimVector v) const { return {x - v.x, y - v.y}; }
    SimVector operator*(double s) const { return {x * s, y * s}; }
    SimVector operator/(double s) const { return {x / s, y / s}; }
    bool operator==(const SimVector&) const = default;
};

} // namespace simulation
