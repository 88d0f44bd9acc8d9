/*
 * Scrolls a strip of equal tiles that jumps back by one tile period, so a few tiles pass for an
 * endless rail. `update` moves the current position towards the target at the set speed, and the
 * strip's y is that position's remainder less one period.
 */
#include "controls/game/Rail.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {
/// Neighbouring tiles overlap by a point, and the strip starts a little above the top, so no seam shows.
constexpr double TILE_OVERLAP = 1;
constexpr double STRIP_LEAD = 4;
} // namespace

Rail::Rail(const scene::TexturePtr& texture, double speed)
    : speed(speed), _strip(add<display::Sprite>()), _period(std::trunc(texture->height() - TILE_OVERLAP)) {
    for (int i = 0; i < TILE_COUNT; ++i) {
        _tiles[i] = _strip->add<display::Image>(texture);
        _tiles[i]->setY(i * _period - STRIP_LEAD);
    }
    setForcedSize(width(), height());
    _strip->setY(-_period);
}

void Rail::update(double deltaTime) {
    if (_target == _current) {
        _isMoving = false;
        return;
    }
    const double before = _current;
    const double step = deltaTime * speed;
    const double remaining = _target - _current;
    // A remainder shorter than the step lands exactly on the target, so the rail never swings past
    // it.
    if (std::abs(remaining) < step) {
        _current = _target;
    } else {
        _current += remaining > 0 ? step : -step;
    }
    // With a period of 100, a position of 250 puts the strip at -50; positions below 0 hold it at
    // -100.
    _strip->setY(std::fmod(std::max(_current, 0.0), _period) - _period);
    _isMoving = _current != before;
}

void Rail::reset(double position) {
    // Equal target and position make the next `update` report no movement.
    _target = position;
    _current = position;
    _strip->setY(std::fmod(position, _period) - _period);
}

void Rail::resetTextures(const scene::TexturePtr& texture) {
    for (const std::shared_ptr<display::Image>& tile : _tiles) {
        tile->setTexture(texture);
        tile->fitToTexture();
    }
}

} // namespace controls
