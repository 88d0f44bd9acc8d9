/*
 * Runs a particle's delay, flight and fade from the times and alphas it was given, and reports by
 * update's result when its lifetime is up.
 */
#include "controls/sim/particles/SimParticle.h"

#include "controls/ParticleMotion.h"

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
        // Only the time left over from the delay is flown: a delay of 0.01 and a frame of 0.03
        // leave 0.02.
        deltaTime = -startTime;
    }

    elapsedTime += deltaTime;
    particle_motion::forEachSubStep(deltaTime, [this](double h) { step(h); });

    if (elapsedTime < fadeStartTime) {
        alpha = startAlpha;
    } else {
        const double span = lifetime - fadeStartTime;
        // A fade with no span ends at once. Past the lifetime f exceeds 1, so the alpha is kept
        // from going below zero.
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
    particle_motion::move(*this, h);
}

} // namespace controls::sim::particles
