#pragma once

#include "controls/ParticleMotion.h"
#include "display/particles/Particle.h"

namespace controls::sim::particles {

/// A board particle: it waits out its start delay unseen, then flies by the particle motion rule, pulled toward a
/// point once a sub-step when it has a pull.
class SimParticle : public zintar::display::particles::Particle {
public:
    /// The longest sub-step of the motion rule.
    static constexpr double STEP = particle_motion::MAX_SUB_STEP;

    void reset() override;
    bool update(double deltaTime) override;

    double elapsedTime = 0;
    double startTime = 0;
    double lifetime = 0;
    double fadeStartTime = 0;
    double startAlpha = 0;
    double endAlpha = 0;
    /// The share of the velocity lost each second.
    double dampening = 0;
    double xVelocity = 0;
    double yVelocity = 0;
    /// Along +y, down the screen.
    double gravity = 0;
    /// Added to the speed toward the pull point at each sub-step, unscaled by the step's length.
    double vacuumSpeed = 0;
    double vacuumX = 0;
    double vacuumY = 0;

private:
    void step(double h);
};

} // namespace controls::sim::particles
