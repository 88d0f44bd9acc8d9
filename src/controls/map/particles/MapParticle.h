#pragma once

#include "controls/ParticleMotion.h"
#include "display/particles/Particle.h"

namespace controls::map::particles {

/// A particle of the map: a lock's burst or a puff of the train's smoke. It keeps its look until its fade begins, then
/// fades out while it goes from its start scale to its end scale.
class MapParticle : public zintar::display::particles::Particle {
public:
    static constexpr double STEP = particle_motion::MAX_SUB_STEP;

    void reset() override;
    bool update(double deltaTime) override;

    double elapsedTime = 0;
    double lifetime = 0;
    double fadeStartTime = 0;
    double startAlpha = 0;
    double startScale = 0;
    double endScale = 0;
    /// The share of the velocity lost each second.
    double dampening = 0;
    double xVelocity = 0;
    double yVelocity = 0;
    /// Along +y, down the screen.
    double gravity = 0;
};

} // namespace controls::map::particles
