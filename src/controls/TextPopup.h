#pragma once

#include "display/Alias.h"
#include "display/Image.h"
#include "display/Sprite.h"

namespace controls {

/// A word picture that pops in, centred across the origin with its top edge on it, and leaves at once.
class TextPopup : public display::Sprite {
public:
    enum AnimationType {
        ANIMATION_SWOOP_IN = 0,
        ANIMATION_SLIDE_IN = 1,
        ANIMATION_QUICK = 2,
        ANIMATION_SWOOP_ACROSS = 3,
    };

    /// Unless it overrides, a word that is still moving goes on pulling at the picture until its motion ends.
    void trigger(scene::TexturePtr texture, AnimationType animationType, bool override = false);

private:
    struct Motion;

    void leave(const Motion& motion);
    scene::Tween& startTween(double time, scene::Easing easing);

    std::shared_ptr<display::Image> _text;
    /// How far the word has come on its way in, 0 to 1.
    double _rise = 0;
    scene::TweenPtr _tween;
};

} // namespace controls
