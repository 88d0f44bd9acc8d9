#pragma once

#include "scene/DelayedCall.h"

#include <vector>

namespace scene {

/// Advances animations in the order of adding. Their callbacks may add and remove any, or destroy the scheduler; what
/// is added during an advance waits for the next.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { clear(); }

    /// Adding twice is harmless. An animation is in one scheduler at a time.
    void add(AnimationPtr animation);
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> call, double delay);
    /// Runs no callback. Does nothing for an animation that is not here.
    void remove(Animation& animation);
    void remove(const AnimationPtr& animation);
    void clear();

    bool contains(const Animation& animation) const { return animation._scheduler == this; }
    std::size_t size() const;

    void advance(double seconds);

private:
    using List = std::vector<AnimationPtr>;

    /// Shared with each advance that is under way. Removal leaves a gap, which is closed when none is.
    std::shared_ptr<List> _animations = std::make_shared<List>();
};

} // namespace scene
