#pragma once

#include "display/LoadableSprite.h"
#include "display/ResizableQuad.h"
#include "display/debug/cheatmenu/CMMouseEvent.h"
#include "platform/Input.h"

namespace zintar::display::debug::cheatmenu {

/// One row of a menu: a dark panel within a border whose colour marks the row.
class MenuControl : public LoadableSprite {
public:
    MenuControl();

    virtual void resize(int width, int height);
    virtual int getMinWidth() const { return 0; }

    scene::Colour backgroundColour() const { return _border->colour(); }
    void setBackgroundColour(scene::Colour colour) { _border->setColour(colour); }

    virtual void onMouseEvent(const CMMouseEvent&) {}
    virtual void onKeyboardEvent(const platform::KeyInput&) {}
    /// At the menu's refresh interval, not every frame.
    virtual void update(double /*deltaTime*/) {}

private:
    std::shared_ptr<ResizableQuad> _border;
    std::shared_ptr<ResizableQuad> _panel;
};

} // namespace zintar::display::debug::cheatmenu
