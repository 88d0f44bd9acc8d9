/*
 * Makes six flags look like an endless scale along the rail. The flags' container slides down by
 * at most one marker gap and then wraps, and at each wrap the flags are renumbered so that the
 * numbers seem to roll on. Until `setRowHeight` has given a gap, `update` and `reset` leave the
 * flags alone, which also avoids dividing by zero.
 */
#include "controls/game/HeightRail.h"

#include "controls/AtlasFrame.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {
/// A flag stands a little below the line of its row.
constexpr double FLAG_DROP = 3;
/// Flag values count from this many marker gaps above the lowest flag at rest.
constexpr int TOP_FLAG_GAPS = 3;
} // namespace

HeightRail::HeightRail(const scene::TextureAtlas& boardPage, double speed, double stageWidth)
    : Rail(requireFrame(boardPage, "rail"), speed) {
    // On a narrow stage the container gets no parent, which is what `showsFlags` tests; the flags
    // are still numbered.
    _flagContainer = stageWidth > FLAG_STAGE_WIDTH ? add<display::Sprite>() : make<display::Sprite>();
    for (std::shared_ptr<NumberField>& flag : _flags) {
        flag = _flagContainer->add<NumberField>(boardPage, "height_flag", "flip", 3);
        flag->setX(FLAG_X);
    }
}

void HeightRail::setRowHeight(double rowHeight) {
    _rowHeight = rowHeight;
    _markerGap = ROWS_PER_FLAG * rowHeight;
    for (int i = 0; i < FLAG_COUNT; ++i) {
        _flags[i]->setY(_markerGap * i + rowHeight + FLAG_DROP);
    }
    renumber();
}

void HeightRail::update(double deltaTime) {
    Rail::update(deltaTime);
    if (!isMoving() || _markerGap <= 0) {
        return;
    }
    // With a gap of 100 and the rail at 250, the container stands at -50 after 2 wraps. The lower
    // bound holds it at -100 when the rail is below 0.
    _flagContainer->setY(std::max(-_markerGap, std::fmod(current(), _markerGap) - _markerGap));
    const int wraps = static_cast<int>(std::floor(current() / _markerGap));
    if (wraps != _wrapCount && wraps >= 0) {
        _wrapCount = wraps;
        renumber();
    }
}

void HeightRail::reset(double position) {
    Rail::reset(position);
    if (_markerGap <= 0) {
        return;
    }
    _flagContainer->setY(-_markerGap);
    _wrapCount = static_cast<int>(std::floor(position / _markerGap));
    renumber();
}

void HeightRail::moveFlagsTo(scene::Container& layer) {
    if (showsFlags()) {
        layer.addChild(_flagContainer);
    }
}

void HeightRail::renumber() {
    for (int i = 0; i < FLAG_COUNT; ++i) {
        // With no wraps the flags read 15, 10 and 5 from the top, and the other three, at 0 or
        // less, are hidden.
        const int rows = ROWS_PER_FLAG * (_wrapCount + TOP_FLAG_GAPS - i);
        _flags[i]->setVisible(rows > 0);
        _flags[i]->setValue(rows);
    }
}

} // namespace controls
