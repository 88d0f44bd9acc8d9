#pragma once

#include "display/Sprite.h"
#include "display/animation/AnimationContainer.h"
#include "display/animation/MoveAnimation.h"

namespace controls::sim {

/// A layer that slides back to rest after the board has scrolled: it jumps by the scroll and glides home.
class ShiftLayer : public display::Sprite {
public:
    using Animations = zintar::display::animation::AnimationContainer<scene::Node>;
    using Move = zintar::display::animation::MoveAnimation<scene::Node>;

    ShiftLayer();

    /// Starts `moveAnim` unless it runs already.
    void move();
    bool moving() const { return animationContainer.hasAnim(moveAnim); }

    void dispose() override;

    Animations animationContainer;
    Move moveAnim;
};

} // namespace controls::sim
