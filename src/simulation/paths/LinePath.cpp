/*
 * Finds a bubble's place by interpolating between the two waypoints around a time. Waypoints must
 * be added in order of time.
 */
#include "simulation/paths/LinePath.h"

#include <algorithm>

namespace simulation {

SimVector LinePath::getPosAt(double time) const {
    if (_waypoints.empty()) {
        return {};
    }
    if (time >= endTime()) {
        return _waypoints.back();
    }
    // The first strictly later time: for times 0, 1, 1, 2 and time 1 that is the 2, so the divisor
    // below is never 0.
    const auto to = std::ranges::find_if(_times, [time](double at) { return time < at; }) - _times.begin();
    if (to == 0) {
        return _waypoints.front();
    }
    const auto from = to - 1;
    const double fraction = (time - _times[from]) / (_times[to] - _times[from]);
    return _waypoints[from] + (_waypoints[to] - _waypoints[from]) * fraction;
}

void LinePath::addWaypoint(SimVector waypoint, double time) {
    _waypoints.push_back(waypoint);
    _times.push_back(time);
}

void LinePath::scale(double factor) {
    for (double& time : _times) {
        time *= factor;
    }
}

void LinePath::clear() {
    _waypoints.clear();
    _times.clear();
    reset();
}

} // namespace simulation
