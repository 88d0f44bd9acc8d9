/*
 * Passes elapsed seconds to a callback on every n-th tick, taking them from the clock or the
 * caller, then capping and scaling them.
 */
#include "foundation/util/DeltaTimer.h"

#include "platform/Host.h"

#include <algorithm>
#include <utility>

namespace zintar::util {

void DeltaTimer::start() {
    _tick = 0;
    _previousTime.reset();
}

void DeltaTimer::tick(double deltaTime) {
    if (++_tick % _tickSkip != 0) {
        return;
    }
    if (deltaTime == NONE) {
        // Dividing the clock gives the average: with a skip of 4, readings at 1000 and 1064 ms
        // become 250 and 266, so 0.016 seconds.
        const std::int64_t now = platform::milliseconds() / _tickSkip;
        const auto previous = std::exchange(_previousTime, now);
        if (!previous) {
            return;
        }
        deltaTime = static_cast<double>(now - *previous) / 1000;
    }
    if (maxDelta != NONE) {
        deltaTime = std::min(deltaTime, maxDelta);
    }
    if (_callback) {
        _callback(forceDelta == NONE ? deltaTime * timeMult : forceDelta);
    }
}

int DeltaTimer::set_tickSkip(int val) {
    _tickSkip = std::max(val, 1);
    // Stored times are already divided by the skip, so one made with the old divisor cannot be
    // compared with new ones.
    _previousTime = platform::milliseconds() / _tickSkip;
    return _tickSkip;
}

} // namespace zintar::util
