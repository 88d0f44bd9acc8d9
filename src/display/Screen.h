#pragma once

#include "display/LoadableSprite.h"

namespace zintar::display {

class ScreenManager;

/// A loadable sprite that the screen manager shows on a layer. It takes touches.
class Screen : public LoadableSprite {
public:
    Screen();

    void dispose() override;

    /// Each frame while the screen is attached and visible.
    virtual void update(double /*deltaTime*/) {}
    // Each follows the mediator's hook of the same name.
    virtual void onShow() {}
    virtual void onHide() {}

    /// At once, with no animation and no removal.
    void hideScreen();
    /// True from the request to show on, even while the screen still loads.
    bool isShown() const;

private:
    friend class ScreenManager;

    ScreenManager* _manager = nullptr;
};

} // namespace zintar::display
