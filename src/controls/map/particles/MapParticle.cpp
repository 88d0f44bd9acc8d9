#include "controls/map/particles/MapParticle.h"

#include "controls/ParticleMotion.h"

#include <algorithm>

namespace controls::map::particles {

void MapParticle::reset() {
    *this = MapParticle();
}

bool MapParticle::update(double deltaTime) {
    elapsedTime += deltaTime;
    // The boards' rule, without their pull.
    particle_motion::forEachSubStep(deltaTime, [this](double h) { particle_motion::move(*this, h); });
    // Before its fade the particle keeps its look, and a fade that would start at or after the end never shows.
    if (elapsedTime >= fadeStartTime && lifetime > fadeStartTime) {
        const double f = std::min((elapsedTime - fadeStartTime) / (lifetime - fadeStartTime), 1.0);
        alpha = startAlpha * (1 - f);
        scale = startScale + (endScale - startScale) * f;
    } else {
        alpha = startAlpha;
    }
    return elapsedTime >= lifetime;
}

} // namespace controls::map::particles
