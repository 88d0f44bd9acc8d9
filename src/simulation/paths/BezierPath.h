#pragma once

#include "simulation/paths/Path.h"

#include <array>

namespace simulation {

/// A cubic Bezier curve, along which a bubble glides between the cannon's slots.
class BezierPath final : public Path {
public:
    using ControlPoints = std::array<SimVector, 4>;

    BezierPath() = default;
    BezierPath(const ControlPoints& points, double endTime) : _points(points), _endTime(endTime) {}

    SimVector getPosAt(double time) const override;
    double getEndTime() const override { return _endTime; }

private:
    ControlPoints _points;
    double _endTime = 0;
};

} // namespace simulation
