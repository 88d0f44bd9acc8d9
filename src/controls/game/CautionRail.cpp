#include "controls/game/CautionRail.h"

#include "controls/AtlasFrame.h"
#include "platform/Host.h"

#include <algorithm>

namespace controls {

namespace {

/// The bulbs' centres, top to bottom, by colour.
constexpr double BULB_Y[] = {22.5, 45, 67.5};
/// The bulbs reach this far onto the bar, which leaves the height flags' numbers beside them.
constexpr double BULB_TUCK = 9;
/// A flickering bulb is never dimmer than this, and at full brightness most of the time.
constexpr double FLICKER_FLOOR = 0.7;
constexpr double FLICKER_RANGE = 2;

} // namespace

CautionRail::CautionRail(const scene::TextureAtlas& boardPage, double stageWidth)
    : _bar(add<display::Image>(requireFrame(boardPage, "cannon_warning_bar"))) {
    // The rail is as large as its bar; the bulbs hang on its outer side, away from the board.
    setForcedSize(_bar->width(), _bar->height());
    if (stageWidth < BULB_STAGE_WIDTH) {
        return;
    }
    _litTextures[BULB_GREEN] = requireFrame(boardPage, "bulb_green");
    _litTextures[BULB_YELLOW] = requireFrame(boardPage, "bulb_yellow");
    _litTextures[BULB_RED] = requireFrame(boardPage, "bulb_red");
    const scene::TexturePtr off = requireFrame(boardPage, "bulb_off");
    for (const double y : BULB_Y) {
        const auto bulb = add<display::Image>(off);
        bulb->setPivot(bulb->width(), bulb->height() / 2);
        bulb->setPosition(BULB_TUCK, y);
    }
    _lit = add<display::Image>(_litTextures[BULB_GREEN]);
    _lit->setPivot(_lit->width(), _lit->height() / 2);
    _lit->setPosition(BULB_TUCK, BULB_Y[BULB_GREEN]);
}

void CautionRail::update() {
    if (_lit) {
        _lit->setAlpha(std::min(1.0, FLICKER_FLOOR + FLICKER_RANGE * platform::random()));
    }
}

void CautionRail::setColor(int colour) {
    if (!_lit || colour == _colour) {
        return;
    }
    const int shown = colour == BULB_YELLOW || colour == BULB_RED ? colour : BULB_GREEN;
    _lit->setTexture(_litTextures[shown]);
    _lit->setY(BULB_Y[shown]);
    _colour = colour;
}

} // namespace controls
