/*
 * Adds a squash to the base jiggle, computed after each base update from the displacement it
 * leaves in y.
 */
#include "controls/sim/animation/JiggleScaleAnimation.h"

#include "controls/sim/Bubble.h"

namespace controls::sim::animation {

JiggleScaleAnimation::JiggleScaleAnimation(Bubble* object, double period, double dampening, double cycles,
                                           double startCycle, double scale, bool scaleEnabled)
    : JiggleAnimation<Bubble>(object, period, dampening, cycles, startCycle),
      scale(scale),
      scaleEnabled(scaleEnabled) {}

void JiggleScaleAnimation::onStart() {
    JiggleAnimation<Bubble>::onStart();
    // Fixed at the start, so a new dir or scale counts from the next start.
    _multiplier = dir.length() * scale;
}

bool JiggleScaleAnimation::onUpdate(double deltaTime) {
    const bool finished = JiggleAnimation<Bubble>::onUpdate(deltaTime);
    if (scaleEnabled) {
        Bubble& bubble = *object();
        if (finished) {
            bubble.setDirectionalScale(1, {});
        } else {
            // With a multiplier of 0.2, y = 0.5 gives 0.9 and y = -0.5 gives 1.1.
            bubble.setDirectionalScale(1 - _multiplier * y, {dir.x, dir.y});
        }
    }
    return finished;
}

} // namespace controls::sim::animation
