#pragma once

#include <algorithm>

namespace controls {

/// The motion rule that every particle of the game shares: time is cut into sub-steps of at most 1/30 s, and in each
/// the particle moves with half a step of gravity before its velocity is damped and takes the rest.
namespace particle_motion {

inline constexpr double MAX_SUB_STEP = 1.0 / 30;

/// Calls `step(h)` for each sub-step of `deltaTime`.
template <class Step>
void forEachSubStep(double deltaTime, Step&& step) {
    // Rounding must not add a sub-step of nothing, which a pull would act on once more.
    constexpr double CRUMB = 1e-9;
    for (double left = deltaTime; left > CRUMB;) {
        const double h = std::min(MAX_SUB_STEP, left);
        left -= h;
        step(h);
    }
}

/// One sub-step of `h` seconds for a particle with `x`, `y`, `xVelocity`, `yVelocity`, `gravity` and `dampening`.
template <class Particle>
void move(Particle& particle, double h) {
    particle.x += particle.xVelocity * h;
    particle.y += (particle.yVelocity + particle.gravity * h / 2) * h;
    particle.xVelocity -= particle.xVelocity * h * particle.dampening;
    particle.yVelocity -= particle.yVelocity * h * particle.dampening;
    particle.yVelocity += particle.gravity * h;
}

} // namespace particle_motion

} // namespace controls
