/*
 * Adds up time until the delay has passed, then leaves the scheduler and makes the call last.
 */
#include "scene/DelayedCall.h"

#include <utility>

namespace scene {

void DelayedCall::advance(double seconds) {
    _elapsed += seconds;
    if (_elapsed < _delay) {
        return;
    }
    _complete = true;
    const std::function<void()> call = std::exchange(_call, nullptr);
    finish();
    if (call) {
        call();
    }
}

} // namespace scene
