#pragma once

#include "controls/character/AnimatedSprite.h"
#include "display/LoadableSprite.h"

namespace controls {

/// The plimbo beside a board's cannon: it idles now and then, and spits out each new bubble as its board reloads.
class Mascot : public display::LoadableSprite {
public:
    /// Seconds of calm before an idle.
    static constexpr double IDLE_AFTER = 4;
    /// The calm after an idle is longer by a draw from this range.
    static constexpr double IDLE_PAUSE_MIN = 2;
    static constexpr double IDLE_PAUSE_MAX = 8;

    /// Builds the animation from the racer's atlas; the board page is not used.
    void setTexture(const scene::TextureAtlas& atlas, const scene::TextureAtlas* boardPage = nullptr);
    bool ready() const { return _ready; }

    void update(double deltaTime);
    /// The board reloaded.
    void vomit();

    /// Null until ready.
    AnimatedSprite* mascot() const { return _mascot.get(); }

private:
    double _curTime = 0;
    bool _ready = false;
    std::shared_ptr<AnimatedSprite> _mascot;
};

} // namespace controls
