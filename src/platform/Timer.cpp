/*
 * Starting a timer puts its bare pointer in the current host's queue; stopping, destruction or the
 * last tick removes it. Each pump fires the earliest due timer until none is due.
 */
#include "platform/Timer.h"

#include "platform/Host.h"

#include <algorithm>

namespace platform {

Timer::Timer(double delayMs, int repeatCount, std::function<void()> onTick)
    : _delayMs(delayMs),
      _repeatCount(repeatCount),
      _onTick(std::make_shared<std::function<void()>>(std::move(onTick))) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (running()) {
        return;
    }
    _dueMs = static_cast<double>(host().clock().milliseconds()) + _delayMs;
    _queue = &host().timers();
    _queue->_running.push_back(this);
}

void Timer::stop() {
    if (running()) {
        std::erase(_queue->_running, this);
        _queue = nullptr;
    }
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::fire() {
    ++_currentCount;
    if (_repeatCount == ENDLESS) {
        // Without a delay it would be due for ever.
        _dueMs += std::max(_delayMs, 1.0);
    } else if (_currentCount < _repeatCount) {
        // Counts from the old due time, not from now: a 100 ms timer due at 100 and pumped at 350
        // ticks for 100, 200 and 300.
        _dueMs += _delayMs;
    } else {
        stop();
    }
    // The tick may destroy this timer, so a local share keeps the function alive and no member is
    // touched afterwards.
    const auto onTick = _onTick;
    (*onTick)();
}

TimerQueue::~TimerQueue() {
    for (Timer* timer : _running) {
        timer->_queue = nullptr;
    }
}

void TimerQueue::fireDue(double nowMs) {
    while (!_running.empty()) {
        Timer* earliest = *std::ranges::min_element(_running, {}, &Timer::_dueMs);
        if (earliest->_dueMs > nowMs) {
            return;
        }
        earliest->fire();
    }
}

} // namespace platform
