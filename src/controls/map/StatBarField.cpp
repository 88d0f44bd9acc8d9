/*
 * Lays out an icon over the left end of a bar with a number on it, and pulses the icon on request.
 * The layout is worked out once from the icon's size and the requested width; a derived class
 * supplies the number through showNumber(), and the text is empty until then.
 */
#include "controls/map/StatBarField.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr double PULSE_SCALE = 1.3;
constexpr double PULSE_TIME = 0.2;
constexpr double TEXT_GAP = 4;
constexpr double TEXT_END = 12;
constexpr double TEXT_SIZE = 24;

} // namespace

StatBarField::StatBarField(scene::TexturePtr background, scene::TexturePtr icon, double backgroundWidth) {
    _background = add<zintar::display::Image>(std::move(background));
    _icon = add<zintar::display::Image>(std::move(icon));
    // The bar starts under the icon's middle and runs on to the counter's width.
    const double iconWidth = _icon->width();
    const double iconHeight = _icon->height();
    // With an icon 40 wide and a width of 160, the bar starts at 20 and is 140 long, so it ends at
    // 160.
    _background->setWidth(backgroundWidth - iconWidth / 2);
    _background->setPosition(iconWidth / 2, std::round((iconHeight - _background->height()) / 2));
    // The pulse has to grow around the icon's middle; the position below makes up for the moved
    // pivot.
    _icon->centrePivot();
    _icon->setPosition(iconWidth / 2, iconHeight / 2);
    const double textLeft = iconWidth + TEXT_GAP;
    // The text box ends TEXT_END before the bar's right end.
    _number =
        add<zintar::display::TextField>(backgroundWidth - textLeft - TEXT_END, _background->height(), "", TEXT_SIZE);
    _number->setAutoScale(true);
    _number->setPosition(textLeft, _background->y());
}

void StatBarField::pulseIcon() {
    if (_pulsing) {
        return;
    }
    _pulsing = true;
    // Two runs of 0.2 s, the second one backwards, so the next pulse is accepted after 0.4 s.
    tween(_pulse, *_icon, PULSE_TIME).scaleTo(PULSE_SCALE).setRepeat(2, true).onComplete([this] { _pulsing = false; });
}

void StatBarField::showNumber(long long number) {
    _number->setText(std::to_string(number));
}

} // namespace controls::map
