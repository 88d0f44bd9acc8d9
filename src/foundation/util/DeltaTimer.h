#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace zintar::util {

/// Turns frames into elapsed seconds.
class DeltaTimer {
public:
    static constexpr double NONE = -1;

    explicit DeltaTimer(std::function<void(double delta)> callback = {}) : _callback(std::move(callback)) {}

    /// The next reading of the clock only primes the timer.
    void start();

    /// One frame, measured on the clock unless its length is given.
    void tick(double deltaTime = NONE);

    /// Acts on every n-th tick only, and reports the average length of one.
    int set_tickSkip(int val);
    int tickSkip() const { return _tickSkip; }

    double maxDelta = NONE;
    /// Applied after the cap.
    double timeMult = 1;
    double forceDelta = NONE;

private:
    std::function<void(double)> _callback;
    int _tickSkip = 1;
    std::int64_t _tick = 0;
    std::optional<std::int64_t> _previousTime;
};

} // namespace zintar::util
