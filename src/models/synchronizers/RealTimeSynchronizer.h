#pragma once

#include "models/synchronizers/Synchronizer.h"

namespace models {

/// Turns frame time into fixed ticks. Its latency is `network.latency`.
class RealTimeSynchronizer : public Synchronizer {
public:
    /// `simTickDelta` is the length of a tick in seconds.
    explicit RealTimeSynchronizer(double simTickDelta);

    /// Also drops the time that the last match left over.
    void clear() override;

protected:
    static constexpr int NO_TICK_LIMIT = -1;

    /// Runs the ticks that have become due, or the off-tick work when none has. Time counts only during play; what
    /// `maxTicks` leaves unspent is kept for the next frame.
    void pump(double delta, int maxTicks = NO_TICK_LIMIT);

private:
    double _simTickDelta;
    double _simTime = 0;
};

} // namespace models
