#pragma once

#include "display/debug/cheatmenu/TextMenuControl.h"

namespace zintar::display::debug::cheatmenu {

class Menu;

/// A row that stands for another menu. Its own menu opens that one.
class SubmenuButton : public TextMenuControl {
public:
    SubmenuButton(const MenuFont& font, std::string text, Menu& opens)
        : TextMenuControl(font, std::move(text)), submenu(opens), _icon(addIcon(Icon::Submenu)) {}

    int getMinWidth() const override { return TextMenuControl::getMinWidth() + ICON_SIZE + 2 * MARGIN; }

    void resize(int width, int height) override {
        TextMenuControl::resize(width, height);
        placeIcon(*_icon, width - MARGIN - ICON_SIZE, height);
    }

    Menu& submenu;

private:
    std::shared_ptr<Image> _icon;
};

} // namespace zintar::display::debug::cheatmenu
