/*
 * Sets the start alpha when the base class begins the animation, after any delay, then works out
 * each step's alpha from the total elapsed time rather than from the object's current alpha.
 */
#pragma once

#include "display/animation/Animation.h"

#include <algorithm>

namespace zintar::display::animation {

/// Fades an object linearly.
template <class Object>
class AlphaAnimation : public Animation<Object> {
public:
    explicit AlphaAnimation(Object* object = nullptr, double from = 0, double to = 1, double seconds = 0)
        : Animation<Object>(object) {
        init(from, to, seconds);
    }

    void init(double from = 0, double to = 1, double seconds = 0) {
        startAlpha = from;
        endAlpha = to;
        time = seconds;
    }

    double startAlpha;
    double endAlpha;
    double time;

protected:
    void onStart() override { this->object()->setAlpha(startAlpha); }

    bool onUpdate(double deltaTime) override {
        const double t = std::min(this->elapsedTime() + deltaTime, time);
        // From 0 to 1 over 2 seconds, 0.5 elapsed plus a step of 0.25 gives 0.375. A time of 0
        // skips the division and goes straight to the end.
        const double alpha = time > 0 ? startAlpha + (endAlpha - startAlpha) * t / time : endAlpha;
        this->object()->setAlpha(std::clamp(alpha, 0.0, 1.0));
        return t >= time;
    }
};

} // namespace zintar::display::animation
