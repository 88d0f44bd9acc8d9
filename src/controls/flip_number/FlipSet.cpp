/*
 * Lays out an optional icon and a row of digit faces, and lets the shown number glide to a target.
 * setValue jumps, while setValueTarget and update share step, which closes part of the gap and
 * redraws.
 */
#include "controls/flip_number/FlipSet.h"

#include <cmath>

namespace controls {

namespace {

constexpr double ICON_GAP = 1;
constexpr double SHARE_PER_STEP = 0.07;
constexpr double SMALLEST_STEP = 0.02;

} // namespace

FlipSet::FlipSet(const display::PageAsset& page, std::string_view background, std::string_view split, int length,
                 int value, std::string_view icon) {
    const double left = icon.empty() ? 0 : add<display::Image>(page[icon])->width() + ICON_GAP;
    for (int i = 0; i < length; ++i) {
        const auto& number = _numbers.emplace_back(add<FlipNumber>(page, background, split));
        number->setX(left + number->width() * i);
    }
    setValue(value);
}

void FlipSet::setValue(int value) {
    _newValue = std::max(value, 0);
    _currentValue = _newValue;
    draw();
}

void FlipSet::setValueTarget(int value) {
    _newValue = std::max(value, 0);
    step();
}

void FlipSet::update(double deltaTime) {
    if (_currentValue != _newValue || deltaTime < 0) {
        step();
    }
}

void FlipSet::step() {
    const double change = (_newValue - _currentValue) * SHARE_PER_STEP;
    // From 0 to 100 the steps give 7, then 13.51. Without the snap, reached at a gap below about
    // 0.29, the truncated number would stay at 99 for long.
    _currentValue = std::abs(change) < SMALLEST_STEP ? _newValue : _currentValue + change;
    draw();
}

void FlipSet::draw() {
    int rest = static_cast<int>(_currentValue);
    for (auto number = _numbers.rbegin(); number != _numbers.rend(); ++number) {
        // Filled from the right: 205 on five faces gives 5, 0, 2 and two paddings. The rightmost
        // face is exempt, so 0 still shows a digit.
        const bool isPadding = rest == 0 && number != _numbers.rbegin();
        (*number)->setValue(static_cast<char>('0' + rest % 10), isPadding && fadePaddedNumbers);
        rest /= 10;
    }
}

} // namespace controls
