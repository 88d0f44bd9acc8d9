/*
 * Turns a target angle into a series of small aim events. `startAim` measures the turn from the
 * cannon's position and picks a speed; `update` then uses the turn up.
 */
#include "models/ai/GradualAimer.h"

#include "models/ai/AIPlayer.h"
#include "simulation/Sim.h"

#include <cmath>

namespace models {
namespace {

/// Radians a second: any turn fits in one tick.
constexpr double PERFECT_SPEED = 1000;

} // namespace

void GradualAimer::clearAim() {
    _segmentTarget = 0;
    _segmentLeft = 0;
    _aimSpeed = 0;
}

void GradualAimer::startAim(double target) {
    const AIPlayer& player = _aimer.player();
    const AimerTuning& tuning = _aimer.tuning();
    _segmentLeft = target - player.sim()->cannon().position();
    _segmentTarget = target;

    const double base = tuning.minSpeed + player.skill() * (tuning.maxSpeed - tuning.minSpeed);
    // The previous segment's speed slows this one: base 2, variance 0.2, previous speed 2 and draw
    // 0.5 give 2 - 0.4 + 0.2 = 1.8.
    const double varied = base - _aimSpeed * tuning.speedVariance + base * tuning.speedVariance * player.random();
    _aimSpeed = player.isPerfect() ? PERFECT_SPEED : varied;
}

bool GradualAimer::update(double delta) {
    if (_segmentLeft == 0) {
        return true;
    }
    const double step = delta * _aimSpeed;
    // Snapping to exactly 0 prevents overshoot and makes the equality tests reliable.
    _segmentLeft = step > std::abs(_segmentLeft) ? 0 : _segmentLeft - std::copysign(step, _segmentLeft);
    _aimer.pushAimEvent(_segmentTarget - _segmentLeft);
    return _segmentLeft == 0;
}

} // namespace models
