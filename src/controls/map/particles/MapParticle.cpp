#include "controls/map/particles/MapParticle.h"

#include <algorithm>

namespace controls::map::particles {

void MapParticle::reset() {
    *this = MapParticle();
}

bool MapParticle::update(double deltaTime) {
    elapsedTime += deltaTime;
    // Rounding must not add a sub-step of nothing.
    constexpr double CRUMB = 1e-9;
    for (double left = deltaTime; left > CRUMB;) {
        const double h = std::min(STEP, left);
        left -= h;
        step(h);
    }
    if (elapsedTime < fadeStartTime) {
        alpha = startAlpha;
    } else if (lifetime > fadeStartTime) {
        const double f = std::min((elapsedTime - fadeStartTime) / (lifetime - fadeStartTime), 1.0);
        alpha = startAlpha * (1 - f);
        scale = startScale + (endScale - startScale) * f;
    } else {
        // A fade that would start at or after the end never shows.
        alpha = startAlpha;
    }
    return elapsedTime >= lifetime;
}

/// The particle motion rule of the boards, without their pull: half-step gravity, then the dampening.
void MapParticle::step(double h) {
    x += xVelocity * h;
    y += (yVelocity + gravity * h / 2) * h;
    xVelocity -= xVelocity * h * dampening;
    yVelocity -= yVelocity * h * dampening;
    yVelocity += gravity * h;
}

} // namespace controls::map::particles
