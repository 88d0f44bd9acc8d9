#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class TimerQueue;

/// Calls back after a delay, a set number of times, between frames. A callback may restart or destroy its timer.
class Timer {
public:
    static constexpr int ENDLESS = 0;

    Timer(double delayMs, int repeatCount, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Waits a full delay from now. Does nothing to a running timer.
    void start();
    /// Keeps the count of ticks.
    void stop();
    /// Stops, and counts from 0 again.
    void reset();

    /// Takes effect at the next start or tick.
    void setDelay(double delayMs) { _delayMs = delayMs; }
    void setRepeatCount(int repeatCount) { _repeatCount = repeatCount; }

    /// Already false during the last tick.
    bool running() const { return _queue != nullptr; }

private:
    friend class TimerQueue;

    void fire();

    double _delayMs;
    int _repeatCount;
    int _currentCount = 0;
    double _dueMs = 0;
    std::shared_ptr<const std::function<void()>> _onTick;
    TimerQueue* _queue = nullptr;
};

/// The running timers of a host.
class TimerQueue {
public:
    TimerQueue() = default;
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    /// Fires every tick that is due by then, earliest first, so that a repeating timer catches up.
    void fireDue(double nowMs);

private:
    friend class Timer;

    std::vector<Timer*> _running;
};

} // namespace platform
