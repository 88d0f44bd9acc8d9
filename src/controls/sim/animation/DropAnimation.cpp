#include "controls/sim/animation/DropAnimation.h"

#include "controls/sim/Bubble.h"

namespace controls::sim::animation {

DropAnimation::DropAnimation(Bubble* object) : MoveAnimation<Bubble>(object) {}

void DropAnimation::onStart() {
    _reflections = 0;
    MoveAnimation<Bubble>::onStart();
}

bool DropAnimation::onUpdate(double deltaTime) {
    // The base moves with `velocity`; after an odd number of bounces the bubble travels the other way.
    const double initialVelocityX = velocity.x;
    if (_reflections % 2 == 1) {
        velocity.x = -initialVelocityX;
    }
    const bool finished = MoveAnimation<Bubble>::onUpdate(deltaTime);
    velocity.x = initialVelocityX;

    Bubble& bubble = *object();
    for (int i = 0; i < MAX_REFLECTIONS_PER_STEP; ++i) {
        // A NaN wall fails both comparisons.
        if (bubble.x() > xMax) {
            bubble.setX(xMax - (bubble.x() - xMax));
        } else if (bubble.x() < xMin) {
            bubble.setX(xMin + (xMin - bubble.x()));
        } else {
            break;
        }
        ++_reflections;
    }
    return finished;
}

} // namespace controls::sim::animation
