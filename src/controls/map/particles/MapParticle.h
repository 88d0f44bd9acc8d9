#pragma once

#include "display/particles/Particle.h"

namespace controls::map::particles {

/// A particle of the map: a lock's burst or a puff of the train's smoke. It keeps its look until its fade begins, then
/// fades out while it goes from its start scale to its end scale.
class MapParticle : public zintar::display::particles::Particle {
public:
    /// The longest sub-step of the particle motion rule, as on the boards.
    static constexpr double STEP = 1.0 / 30;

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

private:
    void step(double h);
};

} // namespace controls::map::particles
