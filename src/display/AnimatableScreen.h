#pragma once

#include "display/Screen.h"

namespace zintar::display {

/// A screen with an entrance and an exit. Starting either replaces the callback of one that is still running.
class AnimatableScreen : public Screen {
public:
    void animateIn(std::function<void()> callback = {});
    void animateOut(std::function<void()> callback = {});

    // Only an animation that ends with a callback clears these.
    bool animatingIn() const { return _animatingIn; }
    bool animatingOut() const { return _animatingOut; }

protected:
    // An override starts its tweens, and calls animationFinished when they have ended.
    virtual void doAnimateIn() { animationFinished(); }
    virtual void doAnimateOut() { animationFinished(); }

    void animationFinished();

private:
    std::function<void()> _callback;
    bool _animatingIn = false;
    bool _animatingOut = false;
};

} // namespace zintar::display
