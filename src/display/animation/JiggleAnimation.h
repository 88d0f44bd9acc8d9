#pragma once

#include "display/animation/Animation.h"
#include "scene/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zintar::display::animation {

/// Swings an object along a direction in a damped sine, as an offset to wherever it is.
template <class Object>
class JiggleAnimation : public Animation<Object> {
public:
    explicit JiggleAnimation(Object* object = nullptr, double secondsPerCycle = 1, double strength = 4,
                             double lastCycle = 2, double firstCycle = 0)
        : Animation<Object>(object),
          period(secondsPerCycle),
          dampening(strength),
          cycles(lastCycle),
          startCycle(firstCycle) {}

    double period;
    double dampening;
    /// Counted from phase 0, so a start cycle shortens the run.
    double cycles;
    double startCycle;
    /// Direction and amplitude.
    scene::Point dir;

protected:
    void onStart() override { _lastPos = {}; }

    bool onUpdate(double deltaTime) override {
        const double end = period * cycles;
        const double t = std::min(startCycle * period + this->elapsedTime() + deltaTime, end);
        const double envelope = std::max(1 - std::sqrt(t / end) * dampening, 0.0);
        y = std::sin(2 * std::numbers::pi * t / period) * envelope;

        const scene::Point offset = dir * y;
        Object& target = *this->object();
        target.setX(target.x() + (offset.x - _lastPos.x));
        target.setY(target.y() + (offset.y - _lastPos.y));
        _lastPos = offset;
        return t == end;
    }

    /// The damped sine of the latest step.
    double y = 0;

private:
    scene::Point _lastPos;
};

} // namespace zintar::display::animation
