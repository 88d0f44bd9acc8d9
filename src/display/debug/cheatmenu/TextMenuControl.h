#pragma once

#include "display/Image.h"
#include "display/TextField.h"
#include "display/debug/cheatmenu/Icons.h"
#include "display/debug/cheatmenu/MenuControl.h"

namespace zintar::display::debug::cheatmenu {

/// The lettering of a menu's rows.
struct MenuFont {
    std::string name;
    int size = 0;
    scene::Colour colour = scene::WHITE;
};

/// A row with a label.
class TextMenuControl : public MenuControl {
public:
    TextMenuControl(const MenuFont& font, std::string text);

    void resize(int width, int height) override;
    int getMinWidth() const override { return _labelWidth + MARGIN; }

protected:
    static constexpr int MARGIN = 5;

    /// A field with room to measure any text on one line.
    std::shared_ptr<TextField> addText(const MenuFont& font, std::string text);
    std::shared_ptr<Image> addIcon(Icon icon) { return add<Image>(iconTexture(icon)); }
    static void placeIcon(Image& icon, int x, int rowHeight) { icon.setPosition(x, (rowHeight - ICON_SIZE) / 2.0); }

private:
    std::shared_ptr<TextField> _label;
    int _labelWidth;
};

} // namespace zintar::display::debug::cheatmenu
