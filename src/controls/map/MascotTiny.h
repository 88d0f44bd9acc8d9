#pragma once

#include "display/Button.h"
#include "display/Sprite.h"

namespace controls::map {

/// A tiny plimbo that hops now and then while it is visible, and at once when tapped.
class MascotTiny : public zintar::display::Sprite {
public:
    /// `stars` frees it on the train; -1 for one of the crowd.
    MascotTiny(scene::TexturePtr texture, int stars);

    int stars() const { return _stars; }
    void update(double deltaTime);
    /// Seconds until the next hop.
    double nextJiggle() const { return _nextJiggle; }
    /// The picture's rise during a hop.
    double hopOffset() const;
    /// Where it stands on the stage between hops.
    scene::Rect restingBounds() const;

private:
    void hop();
    void onTapped();

    int _stars;
    double _nextJiggle;
    std::shared_ptr<zintar::display::Button> _button;
    scene::TweenPtr _hopTween;
};

} // namespace controls::map
