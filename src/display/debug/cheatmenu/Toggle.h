/*
 * A menu row that keeps no flag of its own: it asks the getter each time, and a number other than
 * zero counts as on. Since update() refreshes the icon too, a change made elsewhere shows at the
 * next update.
 */
#pragma once

#include "display/debug/cheatmenu/FunctionCall.h"
#include "display/debug/cheatmenu/TextMenuControl.h"

namespace zintar::display::debug::cheatmenu {

/// A row that shows a flag, and switches it on a press, on Enter or on Right.
class Toggle : public TextMenuControl {
public:
    Toggle(const MenuFont& font, std::string text, FunctionCall getter, FunctionCall setter);

    int getMinWidth() const override { return TextMenuControl::getMinWidth() + 2 * ICON_SIZE + 2 * MARGIN; }
    void resize(int width, int height) override;
    void onMouseEvent(const CMMouseEvent& event) override;
    void onKeyboardEvent(const platform::KeyInput& key) override;
    void update(double /*deltaTime*/) override { showMark(); }

    // Reports what the icon shows, which can lag behind the getter until showMark() runs again.
    bool marked() const { return _icon->texture() == _onMark; }

private:
    bool isOn() const { return _getter.number() != 0; }
    void toggle();
    void showMark() { _icon->setTexture(isOn() ? _onMark : _offMark); }

    FunctionCall _getter;
    FunctionCall _setter;
    scene::TexturePtr _onMark = iconTexture(Icon::Toggle);
    scene::TexturePtr _offMark = iconTexture(Icon::Untoggle);
    // Must stay below _offMark: members are initialized in order of declaration, and this
    // initializer reads it.
    std::shared_ptr<Image> _icon = add<Image>(_offMark);
};

} // namespace zintar::display::debug::cheatmenu
