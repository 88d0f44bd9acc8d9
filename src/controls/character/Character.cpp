/*
 * Stacks still images and two animated sprites into one figure and keeps it moving between
 * requests. setTexture must come first: until it has run, update and emote do nothing and setMood
 * throws. After that, update drives the face and arms and counts a timer up to the idle maximum,
 * where a random idle plays. A requested emotion sets the timer back, and the mood picks both the
 * face's rest pose and the set of idles.
 */
#include "controls/character/Character.h"

#include "app/Config.h"
#include "controls/AtlasFrame.h"
#include "platform/Host.h"

#include <cmath>

namespace controls {

namespace {

/// Idle variant B comes once in four.
constexpr double ALT_B_CHANCE = 0.25;

std::string_view idleChoice(bool sad) {
    const bool altB = platform::random() < ALT_B_CHANCE;
    if (sad) {
        return altB ? AnimatedSprite::NEUTRAL_SAD_ALT_B : AnimatedSprite::NEUTRAL_SAD_ALT_A;
    }
    return altB ? AnimatedSprite::NEUTRAL_ALT_B : AnimatedSprite::NEUTRAL_ALT_A;
}

} // namespace

// The timer starts at or below zero: with an idle maximum of 4, a draw of 0.5 starts it at -4, so
// the first idle comes after 8 seconds.
Character::Character(bool isFullSize, double idleMax)
    : _isFullSize(isFullSize), _idleMax(idleMax), _curTime(-FIRST_IDLE_SPREAD * platform::random()) {}

void Character::setTexture(const scene::TextureAtlas& atlas) {
    if (_ready) {
        return;
    }
    const double k = _isFullSize ? 1 : 0.5;
    // Flooring changes a value only at half size, where 31 * 0.5 = 15.5 becomes 15.
    const double bodyX = std::floor(31 * k);
    const double bodyY = std::floor(74 * k);
    const double hairX = std::floor(-14 * k);
    const double hairY = std::floor(-50 * k);
    const zintar::config::ConfigNode tables = app::Config::at("character_animation");

    auto still = [&](std::size_t slot, const char* frame, double x, double y) {
        _stills[slot] = add<display::Image>(requireFrame(atlas, frame));
        _stills[slot]->setPosition(x, y);
    };
    // Back to front.
    still(0, "hair_back", hairX, hairY);
    still(1, "accessories_back", 0, -33 * k);
    still(2, "body", bodyX, bodyY);
    still(3, "torso", bodyX, bodyY);
    still(4, "head", 0, 0);
    _face = add<AnimatedSprite>(tables["face"], atlas);
    still(5, "accessories_front", -4 * k, -32 * k);
    still(6, "hair_front", hairX, hairY);
    _arms = add<AnimatedSprite>(tables["arms"], atlas);
    _arms->setPosition(bodyX - 84 * k, bodyY - 100 * k);

    // Has to follow the last layer, since it goes through all the stills and the arms without null
    // checks.
    setTextureSmoothing(app::Config::at("graphics.character_smoothing").boolean());
    _ready = true;
}

void Character::update(double deltaTime) {
    if (!_ready) {
        return;
    }
    _face->update(deltaTime);
    _arms->update(deltaTime);
    _curTime += deltaTime;
    if (_curTime > _idleMax) {
        idle();
        restartIdleTimer(0);
    }
}

void Character::idle() {
    const bool sad = _mood == SAD;
    // Face and arms draw separately, so one may play variant A while the other plays B.
    _face->emote(idleChoice(sad));
    _arms->emote(idleChoice(sad));
}

void Character::emote(std::string_view emotion, bool animateArms, double extraHold) {
    if (!_ready) {
        return;
    }
    _face->emote(emotion, extraHold);
    if (animateArms) {
        _arms->emote(emotion, extraHold);
    }
    restartIdleTimer(extraHold);
}

void Character::restartIdleTimer(double extraHold) {
    // With an idle maximum of 4, a draw of 0.5 and a hold of 1 the timer becomes -3, so the next
    // idle is 7 seconds away.
    _curTime = -_idleMax * platform::random() - extraHold;
}

void Character::setMood(std::string_view mood) {
    if (!_ready) {
        throw zintar::util::Error("A character's mood is set after its texture");
    }
    const bool neutral = mood == NEUTRAL;
    // Any text other than NEUTRAL counts as SAD. The class's own constant is stored, so the view
    // does not depend on the caller's string.
    _mood = neutral ? NEUTRAL : SAD;
    _face->basePose(neutral ? AnimatedSprite::NEUTRAL : AnimatedSprite::NEUTRAL_SAD);
}

void Character::setTextureSmoothing(bool smoothing) {
    if (!_face) {
        return;
    }
    for (const std::shared_ptr<display::Image>& layer : _stills) {
        if (smoothing) {
            layer->enableSmoothing();
        } else {
            layer->disableSmoothing();
        }
    }
    _face->setTextureSmoothing(smoothing);
    _arms->setTextureSmoothing(smoothing);
}

} // namespace controls
