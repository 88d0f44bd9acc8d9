/*
 * Forms a row from two translucent quads, the black one inset over the coloured one so that a thin
 * frame shows.
 */
#include "display/debug/cheatmenu/MenuControl.h"

namespace zintar::display::debug::cheatmenu {

namespace {

constexpr int INITIAL_SIZE = 10;
constexpr int BORDER = 1;
constexpr double OPACITY = 0.7;

} // namespace

MenuControl::MenuControl()
    : _border(add<ResizableQuad>(0, 0, scene::WHITE)), _panel(add<ResizableQuad>(0, 0, scene::BLACK)) {
    setTouchableRecurse(true);
    _border->setAlpha(OPACITY);
    _panel->setAlpha(OPACITY);
    _panel->setPosition(BORDER, BORDER);
    // Overrides cannot run yet, as the labels and icons they place do not exist during this
    // constructor.
    MenuControl::resize(INITIAL_SIZE, INITIAL_SIZE);
}

void MenuControl::resize(int width, int height) {
    setForcedSize(width, height);
    _border->resize(width, height);
    _panel->resize(width - 2 * BORDER, height - 2 * BORDER);
}

} // namespace zintar::display::debug::cheatmenu
