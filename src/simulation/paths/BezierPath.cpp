/*
 * Evaluates the curve from the four control points' weights.
 */
#include "simulation/paths/BezierPath.h"

namespace simulation {

SimVector BezierPath::getPosAt(double time) const {
    const auto& [a, b, c, d] = _points;
    // This also catches an end time of 0 before the division.
    if (time >= _endTime) {
        return d;
    }
    const double u = time / _endTime;
    const double w = 1 - u;
    return a * (w * w * w) + b * (3 * (w * w) * u) + c * (3 * w * (u * u)) + d * (u * u * u);
}

} // namespace simulation
