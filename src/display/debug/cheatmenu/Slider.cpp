/*
 * Shows a number read through the getter and changes it through the setter, keeping no copy of its
 * own. A press on an arrow steps once and marks a direction as held. The menu's periodic refresh
 * then drives the repeats until a release arrives. While nothing is held, the same refresh reads
 * the value again, so changes made elsewhere appear.
 */
#include "display/debug/cheatmenu/Slider.h"

#include "foundation/util/Numbers.h"

#include <fmt/format.h>

#include <cmath>

namespace zintar::display::debug::cheatmenu {

namespace {

constexpr int RIGHT_MARGIN = 16;
constexpr double REPEAT_DELAY = 0.5;
constexpr double REPEAT_INTERVAL = 0.05;

int decimalsOf(double digits) {
    // For 4.5 the fraction 0.5 gives five decimals.
    return util::toInt(std::ceil((digits - std::trunc(digits)) * 10));
}

std::string widestValue(double digits) {
    // Digits of 3 give "000-.", which reserves room for a sign and a point, so the arrows stay put
    // as the value changes.
    return std::string(std::max(util::toInt(digits) + decimalsOf(digits), 0), '0') + "-.";
}

} // namespace

Slider::Slider(const MenuFont& font, std::string text, FunctionCall getter, FunctionCall setter, Range range)
    : TextMenuControl(font, std::move(text)),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _range(range),
      _decimals(std::max(decimalsOf(range.digits), 0)),
      _valText(addText(font, widestValue(range.digits))),
      _valueWidth(util::toInt(_valText->textBounds().width)) {
    // Until now the field holds the text used for measuring.
    showValue();
}

int Slider::getMinWidth() const {
    return TextMenuControl::getMinWidth() + _valueWidth + 2 * ICON_SIZE + 4 * MARGIN;
}

void Slider::resize(int width, int height) {
    TextMenuControl::resize(width, height);
    // Placed from the right edge: at width 300 with a value 60 wide, the left arrow is at 192, the
    // value at 213 and the right arrow at 278.
    const int leftX = width - RIGHT_MARGIN - 2 * ICON_SIZE - _valueWidth;
    const int valueX = leftX + ICON_SIZE + MARGIN;
    placeIcon(*_left, leftX, height);
    placeIcon(*_right, valueX + _valueWidth + MARGIN, height);
    _valText->setX(valueX);
    _valText->setSize(_valueWidth, height);
}

void Slider::onMouseEvent(const CMMouseEvent& event) {
    if (event.what == CMMouseEvent::LEFT_UP) {
        _heldDirection = 0;
    } else if (const int direction = directionAt(event.localPos.x);
               event.what == CMMouseEvent::LEFT_DOWN && direction) {
        _heldDirection = direction;
        // The clock starts below zero, so it must climb from -0.5 to 0.05 before the first repeat.
        _repeatClock = -REPEAT_DELAY;
        step(direction);
    }
}

void Slider::onKeyboardEvent(const platform::KeyInput& key) {
    if (key.keyCode == platform::key::LEFT) {
        step(-1);
    } else if (key.keyCode == platform::key::RIGHT) {
        step(1);
    }
}

void Slider::update(double deltaTime) {
    if (_heldDirection == 0) {
        showValue();
        return;
    }
    // One refresh may cover several repeats, and time left over counts towards the next.
    for (_repeatClock += deltaTime; _repeatClock >= REPEAT_INTERVAL; _repeatClock -= REPEAT_INTERVAL) {
        step(_heldDirection);
    }
}

int Slider::directionAt(double localX) const {
    const auto isNear = [wholeX = std::trunc(localX)](const Image& arrow) {
        // Five points on either side count too: an arrow at 192 takes whole positions 187 to 212.
        return wholeX >= arrow.x() - MARGIN && wholeX < arrow.x() + ICON_SIZE + MARGIN;
    };
    if (isNear(*_left)) {
        return -1;
    }
    return isNear(*_right) ? 1 : 0;
}

void Slider::step(int direction) {
    if (!_getter || !_setter) {
        return;
    }
    const double stepped = _getter.number() + direction * _range.step;
    // Only the bound in the direction of travel applies. With a maximum of 100 and a step of 5, 98
    // goes up to 100, while 120 goes down to 115.
    _setter.call(direction > 0 ? std::min(stepped, _range.max) : std::max(stepped, _range.min));
    showValue();
}

void Slider::showValue() {
    if (!_getter) {
        _valText->setText("BAD");
        return;
    }
    const double unit = std::pow(10, _decimals);
    // Rounding comes before formatting, which would round ties to even: with no decimals, 2.5
    // shows as 3 rather than 2.
    _valText->setText(fmt::format("{:.{}f}", util::roundHalfUp(_getter.number() * unit) / unit, _decimals));
}

} // namespace zintar::display::debug::cheatmenu
