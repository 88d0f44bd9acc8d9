#pragma once

#include "display/debug/cheatmenu/Slider.h"

namespace zintar::display::debug::cheatmenu {

class CheatMenu;
class SubmenuButton;

/// One column of rows, of which one may be active, with at most one submenu open beside it.
class Menu : public Sprite {
public:
    static constexpr int ROW_HEIGHT = 30;
    static constexpr scene::Colour ACTIVE_COLOUR = 0x5555DD;
    /// Of a row that was active once.
    static constexpr scene::Colour INACTIVE_COLOUR = 0xDDDDDD;

    Menu(CheatMenu& cheatMenu, MenuFont font);

    /// Takes the row over. All rows are as wide as the widest needs.
    void addControl(const std::shared_ptr<MenuControl>& row);
    void addButton(std::string name, FunctionCall callback);
    void addSubmenu(std::string name, Menu& menu);
    void addSlider(std::string name, FunctionCall getter, FunctionCall setter, Slider::Range range);
    void addToggle(std::string name, FunctionCall getter, FunctionCall setter);

    void show(double x, double y);
    void hide();

    void update(double deltaTime);
    /// Works out the event's local position itself.
    void onMouseEvent(CMMouseEvent event);
    void onKeyboardEvent(const platform::KeyInput& key);

    const std::vector<std::shared_ptr<MenuControl>>& rows() const { return _rows; }
    std::optional<int> activeRow() const { return _active; }
    Menu* openSubmenu() const { return _submenu; }

private:
    int rowCount() const { return static_cast<int>(_rows.size()); }
    std::optional<int> rowAt(scene::Point local) const;
    void sendTo(MenuControl& row, CMMouseEvent event);

    void setActive(std::optional<int> row);
    void ensureActiveItem();

    /// False unless the active row has a submenu.
    bool openActiveSubmenu();
    void hideSubmenu();

    double lowestY() const { return _viewHeight - height(); }
    void updateScroll(double deltaTime);
    void scrollBy(double distance);
    void keepActiveInView();

    CheatMenu& _cheatMenu;
    MenuFont _font;
    double _viewHeight;
    std::vector<std::shared_ptr<MenuControl>> _rows;
    int _rowWidth = 20;
    std::optional<int> _active;
    Menu* _submenu = nullptr;
    double _refreshClock = 0;
    double _scrollRemainder = 0;
};

} // namespace zintar::display::debug::cheatmenu
