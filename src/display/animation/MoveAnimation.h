#pragma once

#include "display/animation/Animation.h"
#include "scene/Geometry.h"

#include <algorithm>

namespace zintar::display::animation {

/// Moves an object under constant acceleration. It adds offsets, so several motions of one object sum up.
template <class Object>
class MoveAnimation : public Animation<Object> {
public:
    static constexpr double ENDLESS = -1;

    explicit MoveAnimation(Object* object = nullptr, scene::Point initialVelocity = {}, scene::Point acceleration = {},
                           double seconds = ENDLESS, double wait = 0, scene::Point offset = {})
        : Animation<Object>(object) {
        init(initialVelocity, acceleration, seconds, wait, offset);
    }

    void init(scene::Point initialVelocity = {}, scene::Point acceleration = {}, double seconds = ENDLESS,
              double wait = 0, scene::Point offset = {}) {
        velocity = initialVelocity;
        accel = acceleration;
        maxTime = seconds;
        waitTime = wait;
        startOffset = offset;
    }

    /// Seconds of motion.
    double maxTime;
    /// Seconds between the start, which applies the offset, and the first motion.
    double waitTime;
    scene::Point velocity;
    scene::Point accel;
    scene::Point startOffset;

protected:
    void onStart() override { moveBy(startOffset); }

    bool onUpdate(double deltaTime) override {
        const double sinceWait = this->elapsedTime() - waitTime;
        // Only the part of the step after the wait moves, and the motion starts from rest at its end.
        const double moved = std::max(sinceWait, 0.0);
        double step = sinceWait < 0 ? std::max(deltaTime + sinceWait, 0.0) : deltaTime;
        const bool finished = maxTime != ENDLESS && moved + step > maxTime;
        if (finished) {
            step = maxTime - moved;
        }
        // The mean velocity of the step makes the position exact, so a replay in one step lands on the same spot.
        moveBy((velocity + accel * moved + accel * step * 0.5) * step);
        return finished;
    }

private:
    void moveBy(scene::Point offset) {
        Object& target = *this->object();
        target.setX(target.x() + offset.x);
        target.setY(target.y() + offset.y);
    }
};

} // namespace zintar::display::animation
