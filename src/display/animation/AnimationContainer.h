#pragma once

#include "display/animation/Animation.h"

#include <algorithm>
#include <vector>

namespace zintar::display::animation {

/// Runs animations, which it does not own, in the order they were started. Their callbacks may start and remove others.
template <class Object>
class AnimationContainer {
public:
    using Anim = Animation<Object>;
    using Callback = typename Anim::Callback;

    /// `destroyFunction` gets every animation that leaves the list.
    explicit AnimationContainer(Callback destroyFunction = {}) : _destroyFunction(std::move(destroyFunction)) {}

    void startAnim(Anim& anim, Callback startCallback = {}, Callback finishCallback = {}) {
        _anims.push_back(&anim);
        anim.start(std::move(startCallback), std::move(finishCallback));
    }

    /// An animation started meanwhile gets the same step.
    void update(double deltaTime) {
        for (std::size_t i = 0; i < _anims.size();) {
            Anim& anim = *_anims[i];
            if (anim.update(deltaTime)) {
                rmAnim(anim);
            } else {
                ++i;
            }
        }
    }

    void resync() {
        for (std::size_t i = 0; i < _anims.size(); ++i) {
            _anims[i]->resync();
        }
    }

    void rmAnim(Anim& anim) {
        const auto found = std::ranges::find(_anims, &anim);
        if (found == _anims.end()) {
            return;
        }
        _anims.erase(found);
        if (_destroyFunction) {
            _destroyFunction(anim);
        }
    }

    bool hasAnim(const Anim& anim) const { return std::ranges::find(_anims, &anim) != _anims.end(); }
    bool animating() const { return !_anims.empty(); }

    /// Every animation leaves its object where it stands.
    void clear() {
        while (animating()) {
            rmAnim(*_anims.front());
        }
    }

private:
    std::vector<Anim*> _anims;
    Callback _destroyFunction;
};

} // namespace zintar::display::animation
