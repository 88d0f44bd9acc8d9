/*
 * Draws a label with a tick picture at the right end and lays one stretched, blank button over
 * both, so the whole width takes the tap. setChecked only changes the state and the picture.
 */
#include "controls/CheckBox.h"

namespace controls {

namespace {

/// Between the picture's height and the label's size when none is given.
constexpr double LABEL_INSET = 8;

} // namespace

CheckBox::CheckBox(display::PageAsset page, std::string onRegion, std::string offRegion, double width,
                   std::string_view text, double fontSize)
    : _page(std::move(page)), _onRegion(std::move(onRegion)), _offRegion(std::move(offRegion)) {
    setTouchable(true);
    _checkBox = add<display::Image>(_page[_offRegion]);
    _checkBox->setX(width - _checkBox->width());
    if (fontSize == 0) {
        // A picture 40 high gives a label size of 32.
        fontSize = _checkBox->height() - LABEL_INSET;
    }
    _text = add<display::TextField>(_checkBox->x(), height(), std::string(text), fontSize);
    _text->setHAlign(scene::HAlign::Left);
    // Measured before the button is added, because the button's own size would then count towards
    // the height.
    const double switchHeight = height();
    _button = add<display::Button>(_page["blank"]);
    _button->setWidth(width);
    _button->setHeight(switchHeight);
    _button->setTouchable(true);
}

void CheckBox::setChecked(bool checked) {
    _isChecked = checked;
    _checkBox->setTexture(_page[checked ? _onRegion : _offRegion]);
}

} // namespace controls
