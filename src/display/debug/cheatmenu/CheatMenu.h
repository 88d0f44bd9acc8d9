#pragma once

#include "display/Screen.h"
#include "display/debug/cheatmenu/Menu.h"
#include "foundation/config/ConfigNode.h"
#include "scene/Stage.h"
#include "scene/Touch.h"

namespace zintar::display::debug::cheatmenu {

/// A developer's screen of menus that call, show and change things by name, with the pointer or the keyboard.
///
/// A menu is described as a list of rows, each ending in any fixed arguments for its functions:
///
///     ["Win", "winRace", 1001]
///     ["Speed", "number", digits, min, max, step, "speed"]
///     ["Paused", "bool", "paused"]
///     ["More", [rows]]
class CheatMenu : public Screen {
public:
    /// The pointer's position while it is on no menu.
    static constexpr scene::Point NOWHERE{-1, -1};

    /// Builds every menu and shows the first. Later calls do nothing.
    void construct(std::string fontName, int fontSize, const scene::Rect& area, const config::ConfigNode& cheatMenu,
                   IFunctionLibrary& functionLibrary);

    void update(double deltaTime) override;

    /// None before construct.
    Menu* rootMenu() const { return _root; }
    scene::Point getMousePos() const { return _pointer; }
    /// Lets the menus see what lies under the pointer, after rows have moved.
    void updateMouse() { send(CMMouseEvent::MOTION); }

private:
    Menu& buildMenu(const MenuFont& font, const config::ConfigNode& rows, IFunctionLibrary& library);

    void onTouch(const scene::TouchEvent& event);
    void onMouseWheel(const scene::Wheel& wheel);
    void onKeyDown(const platform::KeyInput& key);
    void send(CMMouseEvent::What what, int delta = 0);

    Menu* _root = nullptr;
    scene::Point _pointer;
};

} // namespace zintar::display::debug::cheatmenu
