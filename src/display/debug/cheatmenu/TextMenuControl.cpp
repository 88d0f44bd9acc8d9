/*
 * Measures a row's label once, in an oversized field, and keeps that width when the row is
 * resized, while the height follows the row.
 */
#include "display/debug/cheatmenu/TextMenuControl.h"

namespace zintar::display::debug::cheatmenu {

namespace {

constexpr double ROOMY_WIDTH = 1000;
constexpr double ROOMY_HEIGHT = 100;
// Room beyond the measured text: a label 100 wide gets 140.
constexpr double LABEL_SLACK = 1.4;

} // namespace

// The width is read from the label, so `_label` must stay declared before `_labelWidth`.
TextMenuControl::TextMenuControl(const MenuFont& font, std::string text)
    : _label(addText(font, std::move(text))), _labelWidth(static_cast<int>(_label->textBounds().width * LABEL_SLACK)) {
    _label->setX(MARGIN);
    _label->setHAlign(scene::HAlign::Left);
}

void TextMenuControl::resize(int width, int height) {
    MenuControl::resize(width, height);
    _label->setSize(_labelWidth, height);
}

std::shared_ptr<TextField> TextMenuControl::addText(const MenuFont& font, std::string text) {
    return add<TextField>(ROOMY_WIDTH, ROOMY_HEIGHT, std::move(text), font.name, font.size, font.colour);
}

} // namespace zintar::display::debug::cheatmenu
