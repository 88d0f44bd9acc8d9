#include "controls/TextPopup.h"

#include <algorithm>

namespace controls {

namespace {

constexpr double START_SCALE = 0.7;

} // namespace

struct TextPopup::Motion {
    static Motion of(AnimationType type) {
        switch (type) {
        case ANIMATION_SWOOP_IN:
            return {scene::ease::inOutBack, 1.2, 50, 0.8, -50, 0.5, 0};
        case ANIMATION_QUICK:
            return {scene::ease::inOut, 0.5, 20, 0.5, -20, 0.7, 0};
        default:
            // From far below, where the driver, the clock and the badges stand: it shows only for the last half.
            return {scene::ease::inOutBack, 1.2, 250, 0.8, -350, 0.5, 0.5};
        }
    }

    scene::Easing easing;
    double inTime;
    double startY;
    double outTime;
    double endY;
    double endScale;
    /// The share of the rise in that the word stays unseen, before it fades in over the rest.
    double unseenShare;
};

void TextPopup::trigger(scene::TexturePtr texture, AnimationType animationType, bool override) {
    if (override && _tween) {
        _tween->cancel();
    }
    if (!_text) {
        _text = add<display::Image>(texture);
    }
    _text->setPivotX(texture->width() / 2);
    _text->setTexture(std::move(texture));
    _text->fitToTexture();

    const Motion motion = Motion::of(animationType);
    _text->setY(motion.startY);
    _text->setAlpha(0);
    _text->setScale(START_SCALE);
    _rise = 0;
    startTween(motion.inTime, motion.easing)
        .moveTo(0, 0)
        .scaleTo(1)
        .animate([this] { return _rise; },
                 [this, unseen = motion.unseenShare](double rise) {
                     _rise = rise;
                     _text->setAlpha(std::clamp((rise - unseen) / (1 - unseen), 0.0, 1.0));
                 },
                 1)
        .onComplete([this, motion] { leave(motion); });
}

void TextPopup::leave(const Motion& motion) {
    startTween(motion.outTime, motion.easing).moveTo(0, motion.endY).scaleTo(motion.endScale).fadeTo(0);
}

/// Holds the new tween in place of the last one, which runs on.
scene::Tween& TextPopup::startTween(double time, scene::Easing easing) {
    _tween = nullptr;
    return tween(_tween, *_text, time, easing);
}

} // namespace controls
