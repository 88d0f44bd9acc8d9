#include "controls/sim/particles/SimParticle.h"

#include <algorithm>
#include <cmath>

namespace controls::sim::particles {

void SimParticle::reset() {
    *this = SimParticle();
}

bool SimParticle::update(double deltaTime) {
    if (startTime > 0) {
        startTime -= deltaTime;
        if (startTime >= 0) {
            alpha = 0;
            return false;
        }
        alpha = startAlpha;
        deltaTime = -startTime;
    }

    elapsedTime += deltaTime;
    // Rounding must not add a sub-step of nothing, which would pull once more.
    constexpr double CRUMB = 1e-9;
    for (double left = deltaTime; left > CRUMB;) {
        const double h = std::min(STEP, left);
        left -= h;
        step(h);
    }

    if (elapsedTime < fadeStartTime) {
        alpha = startAlpha;
    } else {
        const double span = lifetime - fadeStartTime;
        const double f = span > 0 ? (elapsedTime - fadeStartTime) / span : 1;
        alpha = std::max(startAlpha + (endAlpha - startAlpha) * f, 0.0);
    }
    return elapsedTime >= lifetime;
}

void SimParticle::step(double h) {
    if (vacuumSpeed != 0) {
        const double dx = vacuumX - x;
        const double dy = vacuumY - y;
        const double distance = std::sqrt(dx * dx + dy * dy);
        // On the point itself there is no direction to pull in.
        if (distance > 0) {
            xVelocity += dx / distance * vacuumSpeed;
            yVelocity += dy / distance * vacuumSpeed;
        }
    }
    x += xVelocity * h;
    y += (yVelocity + gravity * h / 2) * h;
    xVelocity -= xVelocity * h * dampening;
    yVelocity -= yVelocity * h * dampening;
    yVelocity += gravity * h;
}

} // namespace controls::sim::particles
