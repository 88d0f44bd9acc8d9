/*
 * Resets an output to its defaults, the inherited outcome included, so that it can take another
 * shot's results.
 */
#include "simulation/Prediction.h"

namespace simulation {

void PredictionOutput::clear() {
    valid = false;
    speed = 0;
    dir = {};
    path.clear();
    outCell = NO_CELL;
    collisionBubble = nullptr;
    pos = {};
    banks = 0;
    destroyedBubbles.clear();
    destroyedTimes.clear();
    destroyed = 0;
    destroyedAbility = false;
    setResults({});
}

} // namespace simulation
