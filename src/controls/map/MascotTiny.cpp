/*
 * Counts down to the next hop while visible, then tweens the inner button and draws a new random
 * wait. Only the button moves, so the sprite's own position stays free for whoever places it.
 */
#include "controls/map/MascotTiny.h"

#include "platform/Host.h"

namespace controls::map {

namespace {

constexpr double CROWD_FIRST_WAIT = 6;
/// Train mascots start one after another, the later ones a little later.
constexpr double TRAIN_FIRST_WAIT = 5;
// A mascot that needs 120 stars first hops after 5 + 120 / 60 = 7 seconds.
constexpr double TRAIN_WAIT_PER_STAR = 1.0 / 60;
constexpr double WAIT_BASE = 4;
constexpr double WAIT_SPREAD = 10;
constexpr double HOP_HEIGHT = 2;
constexpr double HOP_TIME = 0.1;

} // namespace

MascotTiny::MascotTiny(scene::TexturePtr texture, int stars)
    : _stars(stars),
      _nextJiggle(stars < 0 ? platform::random() * CROWD_FIRST_WAIT
                            : TRAIN_FIRST_WAIT + static_cast<double>(stars) * TRAIN_WAIT_PER_STAR),
      _button(add<zintar::display::Button>(std::move(texture))) {
    setTouchable(true);
    listen(*_button, scene::Button::TRIGGERED, this, &MascotTiny::onTapped);
}

void MascotTiny::update(double deltaTime) {
    // The countdown stands still while hidden and goes on from there when shown again.
    if (!visible()) {
        return;
    }
    _nextJiggle -= deltaTime;
    if (_nextJiggle <= 0) {
        hop();
        _nextJiggle = WAIT_BASE + platform::random() * WAIT_SPREAD;
    }
}

double MascotTiny::hopOffset() const {
    return -_button->y();
}

scene::Rect MascotTiny::restingBounds() const {
    scene::Rect bounds = getBounds(nullptr);
    // In mid-hop the bounds are too high by the hop's offset, which is added back.
    bounds.y += hopOffset();
    return bounds;
}

void MascotTiny::hop() {
    _button->setY(0);
    tween(_hopTween, *_button, HOP_TIME).animate(scene::property::Y, -HOP_HEIGHT).setRepeat(2, true);
}

void MascotTiny::onTapped() {
    // An expired wait makes update hop at once and draw the next wait as usual.
    _nextJiggle = 0;
    update(0);
}

} // namespace controls::map
