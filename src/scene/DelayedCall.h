#pragma once

#include "scene/Animation.h"

#include <functional>

namespace scene {

/// Calls a function once, after some of its scheduler's time. A delay of 0 means the next advance.
class DelayedCall final : public Animation {
public:
    DelayedCall(std::function<void()> call, double delay) : _call(std::move(call)), _delay(delay) {}

    bool isComplete() const { return _complete; }
    void advance(double seconds) override;

private:
    std::function<void()> _call;
    double _delay;
    double _elapsed = 0;
    bool _complete = false;
};

} // namespace scene
