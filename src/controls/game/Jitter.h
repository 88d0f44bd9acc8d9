#pragma once

#include "display/Alias.h"
#include "scene/Node.h"

#include <functional>
#include <memory>
#include <vector>

namespace simulation {
class Sim;
}

namespace controls {

/// Shakes the large board and its machinery sideways while the board slides down, and puts every piece back where it
/// was when the shake ends.
class Jitter {
public:
    /// `random` is uniform over [0, 1).
    Jitter(double jitterMax, double shiftSpeed, std::function<double()> random);

    /// Held weakly: a piece may go first.
    void addObject(const scene::NodePtr& object);
    void update(double deltaTime);
    /// Starts a shake as long as the tick's last downward shift; an upward one ends a running shake.
    void syncGameEvents(const simulation::Sim& sim);
    /// A shift of that signed distance, in points.
    void startShake(double distance);
    void dispose();

    double duration() const { return _duration; }
    double offset() const { return _jitter; }

private:
    void shift(double distance);

    double _jitterMax;
    double _shiftSpeed;
    std::function<double()> _random;
    double _duration = 0;
    double _jitter = 0;
    std::vector<std::weak_ptr<scene::Node>> _objects;
};

} // namespace controls
