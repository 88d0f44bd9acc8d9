/*
 * Lays out equal rays evenly and then animates the ring as a whole, either as a timed flare that
 * stops itself or as an endless turn.
 */
#include "controls/RayBurst.h"

#include <numbers>

namespace controls {

namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr double FADED_SCALE = 0.5;

} // namespace

RayBurst::RayBurst(const scene::TexturePtr& texture, int count, double turnSpeed, double alphaMax)
    : _alphaMax(alphaMax), _turnSpeed(turnSpeed) {
    for (int i = 0; i < count; ++i) {
        addRay(texture)->setRotation(i * FULL_TURN / count);
    }
}

void RayBurst::trigger(double duration) {
    setScale(baseScale);
    setVisible(true);
    setAlpha(_alphaMax);
    setRotation(0);
    if (duration <= 0) {
        tween(_tween, *this, _turnSpeed).rotateTo(FULL_TURN).setRepeat(scene::Tween::ENDLESS);
        return;
    }
    // The flare keeps the pace of the endless turn: 1.5 s at 10 s a turn covers 0.15 of a turn.
    tween(_tween, *this, duration)
        .fadeTo(0)
        .scaleTo(FADED_SCALE)
        .rotateTo(FULL_TURN * duration / _turnSpeed)
        .onComplete([this] { stop(); });
}

void RayBurst::stop() {
    // Without a held tween there is nothing to stop, and the visibility stays as it was.
    if (const scene::TweenPtr running = std::exchange(_tween, nullptr)) {
        running->cancel();
        setVisible(false);
    }
}

} // namespace controls
