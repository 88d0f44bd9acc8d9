#pragma once

#include "controls/character/AnimatedSprite.h"
#include "display/LoadableSprite.h"

#include <array>
#include <memory>
#include <string_view>

namespace controls {

/// A racer as a cut-out figure of nine layers from the racer's composed atlas, whose face and arms act: they show
/// emotions when asked and idle on their own. At half size only the layers' offsets shrink; the pictures come from the
/// racer's small atlas.
class Character : public display::LoadableSprite {
public:
    static constexpr std::string_view NEUTRAL = "moodNeutral";
    static constexpr std::string_view SAD = "moodSad";
    static constexpr double DEFAULT_IDLE_MAX = 4;
    /// The first idle comes at most this much later than the idle maximum.
    static constexpr double FIRST_IDLE_SPREAD = 8;

    explicit Character(bool isFullSize, double idleMax = DEFAULT_IDLE_MAX);

    /// Builds the layers; once, after the atlas has loaded.
    void setTexture(const scene::TextureAtlas& atlas);
    bool ready() const { return _ready; }

    void update(double deltaTime);
    /// Plays an emotion on the face, and on the arms unless told not to. Nothing until ready.
    void emote(std::string_view emotion, bool animateArms = true, double extraHold = 0);
    /// The face's rest pose from the end of its running animation on. Needs the layers.
    void setMood(std::string_view mood);
    std::string_view mood() const { return _mood; }
    void setTextureSmoothing(bool smoothing);

    bool isFullSize() const { return _isFullSize; }
    /// Seconds to the next idle emote are idleMax minus this.
    double idleTimer() const { return _curTime; }

    /// Null until ready.
    AnimatedSprite* face() const { return _face.get(); }
    AnimatedSprite* arms() const { return _arms.get(); }

private:
    void restartIdleTimer(double extraHold);
    void idle();

    bool _isFullSize;
    double _idleMax;
    double _curTime;
    std::string_view _mood = NEUTRAL;
    bool _ready = false;

    std::array<std::shared_ptr<display::Image>, 7> _stills{};
    std::shared_ptr<AnimatedSprite> _face;
    std::shared_ptr<AnimatedSprite> _arms;
};

} // namespace controls
