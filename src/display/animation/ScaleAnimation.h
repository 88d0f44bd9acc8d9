/*
 * Works out both scales from the elapsed time at each update and reports the end once the time is
 * reached. Nothing is set at the start, so the first scale to show already includes the first
 * step.
 */
#pragma once

#include "display/animation/Animation.h"

namespace zintar::display::animation {

/// Scales an object linearly. The start scale does not show before the delay has ended.
template <class Object>
class ScaleAnimation : public Animation<Object> {
public:
    explicit ScaleAnimation(Object* object = nullptr, double fromX = 1, double fromY = 1, double toX = 1,
                            double toY = 1, double seconds = 1)
        : Animation<Object>(object),
          startScaleX(fromX),
          startScaleY(fromY),
          targetScaleX(toX),
          targetScaleY(toY),
          time(seconds) {}

    double startScaleX;
    double startScaleY;
    double targetScaleX;
    double targetScaleY;
    double time;

protected:
    bool onUpdate(double deltaTime) override {
        const double t = this->elapsedTime() + deltaTime;
        // Finishing picks the exact target, however far the step overshoots, and keeps a time of 0
        // from being divided by. From 1 to 3 over 2 seconds, t = 0.5 gives 1.5.
        const bool finished = t >= time;
        this->object()->setScaleX(finished ? targetScaleX : startScaleX + (targetScaleX - startScaleX) * t / time);
        this->object()->setScaleY(finished ? targetScaleY : startScaleY + (targetScaleY - startScaleY) * t / time);
        return finished;
    }
};

} // namespace zintar::display::animation
