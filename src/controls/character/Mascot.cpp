/*
 * Runs one animated sprite on a timer that starts an idle emote when it passes its limit and goes
 * back to zero on a reload; nothing happens until setTexture has built the sprite.
 */
#include "controls/character/Mascot.h"

#include "app/Config.h"
#include "platform/Host.h"

namespace controls {

void Mascot::setTexture(const scene::TextureAtlas& atlas, const scene::TextureAtlas* /*boardPage*/) {
    if (_ready) {
        return;
    }
    _mascot = add<AnimatedSprite>(app::Config::at("character_animation.mascot"), atlas);
    _ready = true;
}

void Mascot::update(double deltaTime) {
    if (!_ready) {
        return;
    }
    _mascot->update(deltaTime);
    _curTime += deltaTime;
    if (_curTime > IDLE_AFTER) {
        _mascot->emote(AnimatedSprite::NEUTRAL_ALT_A);
        // A draw of 0.5 gives -5, so the next idle comes after 9 seconds.
        _curTime = -(IDLE_PAUSE_MIN + (IDLE_PAUSE_MAX - IDLE_PAUSE_MIN) * platform::random());
    }
}

void Mascot::vomit() {
    if (!_ready) {
        return;
    }
    _mascot->emote(AnimatedSprite::NEUTRAL_ALT_B);
    _curTime = 0;
}

} // namespace controls
