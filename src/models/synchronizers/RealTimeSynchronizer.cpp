/*
 * Adds up frame time during play and spends it in fixed ticks, running both halves of each.
 */
#include "models/synchronizers/RealTimeSynchronizer.h"

#include "app/Config.h"

namespace models {

RealTimeSynchronizer::RealTimeSynchronizer(double simTickDelta)
    : Synchronizer(app::Config::at("network.latency").integer()), _simTickDelta(simTickDelta) {}

void RealTimeSynchronizer::clear() {
    Synchronizer::clear();
    _simTime = 0;
}

void RealTimeSynchronizer::pump(double delta, int maxTicks) {
    if (!isGamePlaying()) {
        return;
    }
    _simTime += delta;
    int ticks = 0;
    // Play is tested again before each tick, because the last one may have ended the match.
    while (_simTime >= _simTickDelta && isGamePlaying()) {
        doPreSimUpdate(ticks);
        _simTime -= _simTickDelta;
        doSimUpdate(++ticks);
        // NO_TICK_LIMIT is -1, which this count never equals.
        if (ticks == maxTicks) {
            return;
        }
    }
    if (ticks == 0) {
        doOffTick();
    }
}

} // namespace models
