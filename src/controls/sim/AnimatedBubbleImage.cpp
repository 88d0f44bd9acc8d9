/*
 * Steps through timed pictures by counting down the seconds left on the current one; randomizeTime
 * is an update by a random share of the cycle, so it needs setup first.
 */
#include "controls/sim/AnimatedBubbleImage.h"

#include "platform/Host.h"

namespace controls::sim {

void AnimatedBubbleImage::setup(const std::vector<simulation::BubbleImageInterval>& animationSequence) {
    _frames = animationSequence;
    _index = 0;
    _countdown = _frames.empty() ? 0 : _frames.front().time;
    _imageName = _frames.empty() ? std::string() : _frames.front().name;
}

void AnimatedBubbleImage::update(double delta) {
    if (_frames.size() < 2) {
        return;
    }
    _countdown -= delta;
    while (_countdown <= 0) {
        _index = (_index + 1) % nameCount();
        _imageName = _frames[_index].name;
        // Adding instead of assigning keeps the overshoot: for pictures of 0.1 seconds, -0.15
        // becomes -0.05, then 0.05, two pictures on.
        _countdown += _frames[_index].time;
    }
}

void AnimatedBubbleImage::randomizeTime() {
    if (_frames.size() > 1) {
        update(getTotalTime() * platform::random());
    }
}

double AnimatedBubbleImage::getTotalTime() const {
    double total = 0;
    for (const simulation::BubbleImageInterval& frame : _frames) {
        total += frame.time;
    }
    return total;
}

} // namespace controls::sim
