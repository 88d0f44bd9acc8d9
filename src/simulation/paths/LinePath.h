#pragma once

#include "simulation/paths/Path.h"

#include <vector>

namespace simulation {

/// The timed polyline of a shot. A bounce adds three points: where the bubble starts to squash against the wall,
/// where it turns, and where it is round again.
class LinePath final : public Path {
public:
    const std::vector<SimVector>& waypoints() const { return _waypoints; }
    /// Seconds from the start, one for each waypoint.
    const std::vector<double>& times() const { return _times; }
    double endTime() const { return _times.empty() ? 0 : _times.back(); }

    SimVector getPosAt(double time) const override;
    double getEndTime() const override { return endTime(); }

    void addWaypoint(SimVector waypoint, double time);
    /// Multiplies every time.
    void scale(double factor);
    void clear();

private:
    std::vector<SimVector> _waypoints;
    std::vector<double> _times;
};

} // namespace simulation
