/*
 * Lays rows out in a column and routes input along the chain of open menus. Pointer events travel
 * from the root through each open submenu, and every menu tests its own rows. Navigation keys are
 * passed inwards to the innermost open menu. Scrolling moves the whole menu inside the cheat
 * menu's screen, then has the pointer's position sent again from the root, so that the active row
 * follows what is now under it.
 */
#include "display/debug/cheatmenu/Menu.h"

#include "display/debug/cheatmenu/CheatMenu.h"
#include "display/debug/cheatmenu/MenuButton.h"
#include "display/debug/cheatmenu/SubmenuButton.h"
#include "display/debug/cheatmenu/Toggle.h"

#include <cmath>

namespace zintar::display::debug::cheatmenu {

namespace key = platform::key;

namespace {

constexpr double REFRESH_INTERVAL = 0.1;
constexpr double EDGE_ZONE = 40;
constexpr double EDGE_SPEED = 400;
constexpr int PAGE_STEP = 10;
constexpr int WHEEL_STEP = 10;

bool isVertical(int keyCode) {
    return keyCode == key::UP || keyCode == key::DOWN || keyCode == key::PAGE_UP || keyCode == key::PAGE_DOWN;
}

bool opens(int keyCode) {
    return keyCode == key::RIGHT || keyCode == key::ENTER;
}

/// A page step stops at the first or the last row before it wraps round.
int rowAfter(int keyCode, int row, int count) {
    const int last = count - 1;
    int next = keyCode == key::UP ? row - 1 : row + 1;
    if (keyCode == key::PAGE_UP) {
        // With 12 rows, Page Down from row 5 stops at 11, and from 11 it goes to 21, which wraps
        // to 9.
        next = row > 0 ? std::max(row - PAGE_STEP, 0) : row - PAGE_STEP;
    } else if (keyCode == key::PAGE_DOWN) {
        next = row < last ? std::min(row + PAGE_STEP, last) : row + PAGE_STEP;
    }
    // The remainder of a negative number is negative in C++, hence the second step: Up from row 0
    // of 5 gives -1, then 4. The count must not be zero, which holds because the caller has an
    // active row.
    return (next % count + count) % count;
}

} // namespace

Menu::Menu(CheatMenu& cheatMenu, MenuFont font)
    : _cheatMenu(cheatMenu), _font(std::move(font)), _viewHeight(cheatMenu.height()) {
    setTouchable(true);
}

void Menu::addControl(const std::shared_ptr<MenuControl>& row) {
    // The count is taken before the row joins the list, so the third row lands at y = 60.
    row->setY(rowCount() * ROW_HEIGHT);
    _rows.push_back(own(row));
    janitor().addChild(*this, row);

    _rowWidth = std::max(_rowWidth, row->getMinWidth());
    // A wide new row widens the earlier ones as well.
    for (const auto& each : _rows) {
        each->resize(_rowWidth, ROW_HEIGHT);
    }
    ensureActiveItem();
}

void Menu::addButton(std::string name, FunctionCall callback) {
    addControl(std::make_shared<MenuButton>(_font, std::move(name), std::move(callback)));
}

void Menu::addSubmenu(std::string name, Menu& menu) {
    addControl(std::make_shared<SubmenuButton>(_font, std::move(name), menu));
}

void Menu::addSlider(std::string name, FunctionCall getter, FunctionCall setter, Slider::Range range) {
    addControl(std::make_shared<Slider>(_font, std::move(name), std::move(getter), std::move(setter), range));
}

void Menu::addToggle(std::string name, FunctionCall getter, FunctionCall setter) {
    addControl(std::make_shared<Toggle>(_font, std::move(name), std::move(getter), std::move(setter)));
}

void Menu::show(double x, double y) {
    setPosition(x, y);
    // shared_from_this needs the menu to be owned by a shared pointer already.
    _cheatMenu.janitor().addChild(_cheatMenu, shared_from_this());
    keepActiveInView();
}

void Menu::hide() {
    // Closing the inner menu first takes down the whole chain beyond this one.
    hideSubmenu();
    _cheatMenu.janitor().removeChild(_cheatMenu, shared_from_this());
}

void Menu::update(double deltaTime) {
    updateScroll(deltaTime);
    _refreshClock += deltaTime;
    // At most one refresh happens per call, and the rest of the time stays on the clock. Rows are
    // told the interval, not the frame time.
    if (_refreshClock >= REFRESH_INTERVAL) {
        _refreshClock -= REFRESH_INTERVAL;
        for (const auto& row : _rows) {
            row->update(REFRESH_INTERVAL);
        }
    }
    if (_submenu) {
        _submenu->update(deltaTime);
    }
}

void Menu::onMouseEvent(CMMouseEvent event) {
    const std::optional<int> hovered = rowAt(event.globalPos - position());
    // While a submenu is open, a pointer outside this menu changes nothing here, so it can travel
    // into the submenu without closing it. With none open, leaving the rows clears the active one.
    if (hovered || !_submenu) {
        hideSubmenu();
        setActive(hovered);
        openActiveSubmenu();
    }

    // A release reaches every row, so that a slider held down stops even if the pointer has since
    // left it.
    if (event.what == CMMouseEvent::LEFT_UP) {
        for (const auto& row : _rows) {
            sendTo(*row, event);
        }
    } else if (hovered) {
        sendTo(*_rows[*hovered], event);
    }
    // Scrolling sends a motion event through the root, which enters this method again and may
    // change the active row and the submenu. Hence `hovered` is not used afterwards, and
    // `_submenu` is read afresh below.
    if (hovered && event.what == CMMouseEvent::WHEEL) {
        scrollBy(event.delta * WHEEL_STEP);
    }
    if (_submenu) {
        _submenu->onMouseEvent(event);
    }
}

void Menu::onKeyboardEvent(const platform::KeyInput& key) {
    const int code = key.keyCode;
    // Left closes a submenu only if that one has none open itself. This test must precede the
    // next, which would pass the key on.
    if (_submenu && code == key::LEFT && !_submenu->_submenu) {
        hideSubmenu();
    } else if (_submenu && (code == key::LEFT || isVertical(code) || opens(code))) {
        _submenu->onKeyboardEvent(key);
    } else if (isVertical(code) && _active) {
        setActive(rowAfter(code, *_active, rowCount()));
        keepActiveInView();
    } else if (isVertical(code)) {
        ensureActiveItem();
    } else if (opens(code) && openActiveSubmenu()) {
        _submenu->ensureActiveItem();
    } else if (_active) {
        _rows[*_active]->onKeyboardEvent(key);
    }
}

std::optional<int> Menu::rowAt(scene::Point local) const {
    if (!boundsUnder({}).contains(local)) {
        return std::nullopt;
    }
    // Rows have equal height, so y = 65 falls in row 2.
    return static_cast<int>(local.y) / ROW_HEIGHT;
}

void Menu::sendTo(MenuControl& row, CMMouseEvent event) {
    // With the menu at (0, 20) and the row at y = 60, a pointer at (15, 90) becomes (15, 10).
    event.localPos = event.globalPos - position() - row.position();
    row.onMouseEvent(event);
}

void Menu::setActive(std::optional<int> row) {
    // The old row is repainted first, so choosing the same row again leaves it in the active
    // colour.
    if (_active) {
        _rows[*_active]->setBackgroundColour(INACTIVE_COLOUR);
    }
    _active = row;
    if (_active) {
        _rows[*_active]->setBackgroundColour(ACTIVE_COLOUR);
    }
}

void Menu::ensureActiveItem() {
    if (!_active && !_rows.empty()) {
        setActive(0);
    }
}

bool Menu::openActiveSubmenu() {
    const auto* row = _active ? dynamic_cast<const SubmenuButton*>(_rows[*_active].get()) : nullptr;
    if (!row) {
        return false;
    }
    _submenu = &row->submenu;
    // The submenu's top left corner meets the top right corner of this row.
    _submenu->show(x() + row->width(), y() + row->y());
    return true;
}

void Menu::hideSubmenu() {
    // The pointer is cleared before hiding, and a second call finds nothing to do.
    if (Menu* submenu = std::exchange(_submenu, nullptr)) {
        submenu->hide();
    }
}

void Menu::updateScroll(double deltaTime) {
    const scene::Point pointer = _cheatMenu.getMousePos();
    if (pointer == CheatMenu::NOWHERE || !bounds().contains(pointer)) {
        return;
    }
    // Near the top or bottom of the screen the menu moves only while rows remain hidden on that
    // side.
    if (pointer.y < EDGE_ZONE && y() < 0) {
        _scrollRemainder += EDGE_SPEED * deltaTime;
    } else if (pointer.y + EDGE_ZONE >= _cheatMenu.height() && y() > lowestY()) {
        _scrollRemainder -= EDGE_SPEED * deltaTime;
    } else {
        return;
    }
    // Whole points only, which keeps the text crisp.
    const double whole = std::trunc(_scrollRemainder);
    // The fraction waits for later frames: at 1/60 s per frame, 6.67 points accrue, 6 are moved
    // and 0.67 is kept.
    _scrollRemainder -= whole;
    scrollBy(whole);
}

void Menu::scrollBy(double distance) {
    // A bound that the menu lies beyond already does not snap it back.
    double scrolled = y() + distance;
    // A 900 point menu in a 600 point view moves between -300 and 0: from -290, a distance of -30
    // ends at -300.
    if (y() >= lowestY()) {
        scrolled = std::max(scrolled, lowestY());
    }
    if (y() <= 0) {
        scrolled = std::min(scrolled, 0.0);
    }
    setY(scrolled);
    _cheatMenu.updateMouse();
}

void Menu::keepActiveInView() {
    if (!_active) {
        return;
    }
    // One more row stays in view on either side, where there is one.
    const double top = *_active == 0 ? 0 : ROW_HEIGHT;
    // In a 600 point view a middle row is held at 540 or above, and the last row at 570.
    const double bottom = _cheatMenu.height() - (*_active == rowCount() - 1 ? ROW_HEIGHT : 2 * ROW_HEIGHT);
    const double rowY = _rows[*_active]->y();
    if (y() + rowY < top) {
        setY(top - rowY);
    } else if (y() + rowY >= bottom) {
        setY(bottom - rowY);
    }
}

} // namespace zintar::display::debug::cheatmenu
