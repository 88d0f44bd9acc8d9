#pragma once

#include "display/Sprite.h"
#include "scene/Touch.h"

namespace zintar::display {

/// The base of controls that are pressed: it turns the touches on its touchable children into hooks.
class InteractiveSprite : public Sprite {
public:
    /// A press that strays further than this from the bounds, in stage points, is released and cannot click.
    static constexpr double MAX_DRAG_DIST = 10;

    InteractiveSprite();

    void dispose() override;

    /// Releases a press so that it does not click.
    void cancelClick();
    /// Clicks if the press may still do so.
    void internalClick();

protected:
    virtual void mouseDown() {}
    /// Always comes before click.
    virtual void mouseUp() {}
    virtual void moved(const scene::Touch&) {}
    virtual void click() {}
    /// For every move of the pointer over the control.
    virtual void hoverIn() {}
    virtual void hoverOut() {}

private:
    void onTouch(const scene::TouchEvent& event);
    void onDrag(const scene::Touch& touch);
    void release();

    bool _down = false;
    bool _armed = false;
};

} // namespace zintar::display
