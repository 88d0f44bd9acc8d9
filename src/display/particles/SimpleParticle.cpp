/*
 * Moves a particle and fades its scale and alpha by the share of its life that has passed.
 */
#include "display/particles/SimpleParticle.h"

namespace zintar::display::particles {

void SimpleParticle::reset() {
    *this = SimpleParticle();
}

bool SimpleParticle::update(double deltaTime) {
    // Integrates the velocity over the step exactly, so the path does not depend on the frame
    // rate: from rest with acceleration 2, one step of 1 and two of 0.5 both travel 1.
    x += (velocityX + accelerationX * elapsedTime + accelerationX * deltaTime / 2) * deltaTime;
    y += (velocityY + accelerationY * elapsedTime + accelerationY * deltaTime / 2) * deltaTime;
    elapsedTime += deltaTime;

    const double lived = elapsedTime / lifeTime;
    scale = startScale + lived * (endScale - startScale);
    alpha = startAlpha + lived * (endAlpha - startAlpha);
    return elapsedTime >= lifeTime;
}

} // namespace zintar::display::particles
