/*
 * Builds a tree of menus from configuration rows and feeds it input. Construction makes the nested
 * menus up front, shows the root one and only then starts listening to touches, keys and the
 * wheel. Touch and wheel handlers first store the pointer's position in this screen's space, then
 * pass an event to the root menu, which hands it on to open submenus. Keys go to the root without
 * a position.
 */
#include "display/debug/cheatmenu/CheatMenu.h"

#include "scene/Engine.h"

namespace zintar::display::debug::cheatmenu {

using config::ConfigNode;

namespace {

constexpr double ROOT_Y = 20;

// Booleans and numbers keep their type, other existing nodes become text, and a missing node gives
// the empty alternative.
Value valueOf(const ConfigNode& node) {
    if (node.isBoolean()) {
        return node.boolean();
    }
    if (node.isNumber()) {
        return node.number();
    }
    return node.exists() ? Value(node.text()) : Value();
}

using Lookup = Function (IFunctionLibrary::*)(const std::string&);

/// The function that the row names at `nameIndex`, bound to all that follows the name.
FunctionCall bindRow(IFunctionLibrary& library, Lookup lookup, const ConfigNode& row, std::size_t nameIndex) {
    // For ["Win", "winRace", 1001] and a nameIndex of 1, the only fixed argument is 1001.
    std::vector<Value> fixedArguments;
    for (std::size_t i = nameIndex + 1; i < row.size(); ++i) {
        fixedArguments.push_back(valueOf(row.at(i)));
    }
    return {(library.*lookup)(row.at(nameIndex).text()), std::move(fixedArguments)};
}

void addFunctionRow(Menu& menu, const ConfigNode& row, IFunctionLibrary& library) {
    const std::string label = row.at(0).text();
    const std::string kind = row.at(1).text();
    // Getter and setter are looked up by the same name and share the fixed arguments. The setter
    // gets the new value after those.
    const auto getter = [&](std::size_t at) { return bindRow(library, &IFunctionLibrary::getGetter, row, at); };
    const auto setter = [&](std::size_t at) { return bindRow(library, &IFunctionLibrary::getSetter, row, at); };
    if (kind == "number") {
        menu.addSlider(label, getter(6), setter(6),
                       {row.at(2).number(), row.at(3).number(), row.at(4).number(), row.at(5).number()});
    } else if (kind == "bool") {
        menu.addToggle(label, getter(2), setter(2));
    } else {
        // Here the second entry is the function's own name, so a button cannot name a function
        // "number" or "bool".
        menu.addButton(label, bindRow(library, &IFunctionLibrary::getFunction, row, 1));
    }
}

CMMouseEvent::What meaningOf(scene::TouchPhase phase) {
    switch (phase) {
    case scene::TouchPhase::Began:
        return CMMouseEvent::LEFT_DOWN;
    case scene::TouchPhase::Ended:
    // A cancelled touch counts as a release, or a held slider arrow would go on repeating.
    case scene::TouchPhase::Cancelled:
        return CMMouseEvent::LEFT_UP;
    default:
        return CMMouseEvent::MOTION;
    }
}

} // namespace

void CheatMenu::construct(std::string fontName, int fontSize, const scene::Rect& area, const ConfigNode& cheatMenu,
                          IFunctionLibrary& functionLibrary) {
    if (_root) {
        return;
    }
    setPosition(area.x, area.y);
    // The size must be set before the menus are built, because each Menu reads this screen's
    // height in its constructor.
    setForcedSize(area.width, area.height);
    _pointer = {area.width / 2, area.height / 2};
    _root = &buildMenu({std::move(fontName), fontSize}, cheatMenu, functionLibrary);
    _root->show(0, ROOT_Y);

    scene::Stage& stage = scene::Engine::current().stage();
    listen(*this, scene::TOUCH, this, &CheatMenu::onTouch);
    listen(stage, scene::Stage::KEY_DOWN, this, &CheatMenu::onKeyDown);
    listen(stage, scene::Stage::WHEEL, this, &CheatMenu::onMouseWheel);
}

Menu& CheatMenu::buildMenu(const MenuFont& font, const ConfigNode& rows, IFunctionLibrary& library) {
    Menu& menu = *make<Menu>(*this, font);
    for (const ConfigNode& row : rows.items()) {
        // A list makes a submenu by recursion, and text makes a row with a function. A row whose
        // second entry is neither is skipped.
        if (row.at(1).isList()) {
            menu.addSubmenu(row.at(0).text(), buildMenu(font, row.at(1), library));
        } else if (row.at(1).isText()) {
            addFunctionRow(menu, row, library);
        }
    }
    return menu;
}

void CheatMenu::update(double deltaTime) {
    if (_root) {
        _root->update(deltaTime);
    }
}

void CheatMenu::onTouch(const scene::TouchEvent& event) {
    const scene::Touch* touch = event.touchOn(*this);
    // Without a touch on this screen the pointer goes to NOWHERE, and the motion sent next lets
    // the innermost open menu drop its active row.
    _pointer = touch ? touch->positionIn(*this) : NOWHERE;
    send(touch ? meaningOf(touch->phase) : CMMouseEvent::MOTION);
}

void CheatMenu::onMouseWheel(const scene::Wheel& wheel) {
    _pointer = globalToLocal(wheel.position);
    send(CMMouseEvent::WHEEL, wheel.delta);
}

void CheatMenu::onKeyDown(const platform::KeyInput& key) {
    // Keys come from the stage, so they arrive while this screen is hidden too. The root exists by
    // then, since listening starts after it is built.
    if (visible()) {
        _root->onKeyboardEvent(key);
    }
}

void CheatMenu::send(CMMouseEvent::What what, int delta) {
    // updateMouse may be called before construct, when there is no root.
    if (_root) {
        // The local position stays empty here. Each menu fills it in for the row it sends to.
        _root->onMouseEvent({what, delta, _pointer, {}});
    }
}

} // namespace zintar::display::debug::cheatmenu
