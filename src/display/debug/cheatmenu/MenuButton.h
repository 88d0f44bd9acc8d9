/*
 * Runs a bound library call when pressed and drops its result, so a row whose function was not
 * found does nothing.
 */
#pragma once

#include "display/debug/cheatmenu/FunctionCall.h"
#include "display/debug/cheatmenu/TextMenuControl.h"

namespace zintar::display::debug::cheatmenu {

/// A row that calls a function on a press or on Enter.
class MenuButton : public TextMenuControl {
public:
    MenuButton(const MenuFont& font, std::string text, FunctionCall callback)
        : TextMenuControl(font, std::move(text)), _callback(std::move(callback)) {}

    void onMouseEvent(const CMMouseEvent& event) override {
        // Only the press counts. Menu sends a release to every row, so acting on it would fire
        // buttons the pointer never touched.
        if (event.what == CMMouseEvent::LEFT_DOWN) {
            _callback.call();
        }
    }

    void onKeyboardEvent(const platform::KeyInput& key) override {
        if (key.keyCode == platform::key::ENTER) {
            _callback.call();
        }
    }

private:
    FunctionCall _callback;
};

} // namespace zintar::display::debug::cheatmenu
