/*
 * Each input path ends in toggle(), which sends the opposite of the getter's value to the setter
 * and then refreshes the icon.
 */
#include "display/debug/cheatmenu/Toggle.h"

namespace zintar::display::debug::cheatmenu {

namespace {

constexpr int RIGHT_MARGIN = 6;

} // namespace

Toggle::Toggle(const MenuFont& font, std::string text, FunctionCall getter, FunctionCall setter)
    : TextMenuControl(font, std::move(text)), _getter(std::move(getter)), _setter(std::move(setter)) {
    showMark();
}

void Toggle::resize(int width, int height) {
    TextMenuControl::resize(width, height);
    placeIcon(*_icon, width - RIGHT_MARGIN - 2 * ICON_SIZE, height);
}

void Toggle::onMouseEvent(const CMMouseEvent& event) {
    if (event.what == CMMouseEvent::LEFT_DOWN) {
        toggle();
    }
}

void Toggle::onKeyboardEvent(const platform::KeyInput& key) {
    if (key.keyCode == platform::key::ENTER || key.keyCode == platform::key::RIGHT) {
        toggle();
    }
}

void Toggle::toggle() {
    if (_getter && _setter) {
        _setter.call(!isOn());
        // The mark is read back through the getter instead of being assumed, so a setter that
        // declines the change leaves the old mark showing.
        showMark();
    }
}

} // namespace zintar::display::debug::cheatmenu
