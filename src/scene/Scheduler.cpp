/*
 * Keeps animations in a list whose slots are emptied on removal, so that indices hold while
 * callbacks change it. Membership is the animation's back pointer, which must change together with
 * its slot.
 */
#include "scene/Scheduler.h"

#include <algorithm>
#include <utility>

namespace scene {

void Scheduler::add(AnimationPtr animation) {
    if (!animation || contains(*animation)) {
        return;
    }
    animation->cancel();
    animation->_scheduler = this;
    _animations->push_back(std::move(animation));
}

std::shared_ptr<DelayedCall> Scheduler::delayCall(std::function<void()> call, double delay) {
    auto delayed = std::make_shared<DelayedCall>(std::move(call), delay);
    add(delayed);
    return delayed;
}

void Scheduler::remove(Animation& animation) {
    if (contains(animation)) {
        // Comes before the reset, which may destroy the animation.
        animation._scheduler = nullptr;
        std::ranges::find(*_animations, &animation, &AnimationPtr::get)->reset();
    }
}

void Scheduler::remove(const AnimationPtr& animation) {
    if (animation) {
        remove(*animation);
    }
}

void Scheduler::clear() {
    for (std::size_t i = 0; i < _animations->size(); ++i) {
        if (const AnimationPtr animation = std::exchange((*_animations)[i], nullptr)) {
            animation->_scheduler = nullptr;
        }
    }
}

std::size_t Scheduler::size() const {
    return _animations->size() - std::ranges::count(*_animations, nullptr);
}

void Scheduler::advance(double seconds) {
    // A higher count means that an outer advance is walking the list by index, and closing gaps
    // would shift its place.
    if (_animations.use_count() == 1) {
        std::erase(*_animations, nullptr);
    }
    // This second owner keeps the list alive if a callback destroys the scheduler; no member is
    // touched from here on.
    const std::shared_ptr<const List> animations = _animations;
    for (std::size_t i = 0, count = animations->size(); i < count; ++i) {
        if (const AnimationPtr animation = (*animations)[i]) {
            animation->advance(seconds);
        }
    }
}

} // namespace scene
