#pragma once

#include "display/particles/Particle.h"

namespace zintar::display::particles {

/// Flies under constant acceleration while its scale and alpha change linearly over its life.
class SimpleParticle : public Particle {
public:
    void reset() override;
    bool update(double deltaTime) override;

    double elapsedTime = 0;
    double lifeTime = 0;
    /// At birth; the current velocity follows from the elapsed time.
    double velocityX = 0;
    double velocityY = 0;
    double accelerationX = 0;
    double accelerationY = 0;
    double startScale = 1;
    double endScale = 1;
    double startAlpha = 1;
    double endAlpha = 1;
};

} // namespace zintar::display::particles
