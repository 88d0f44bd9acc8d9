#include "controls/sim/ShiftLayer.h"

namespace controls::sim {

ShiftLayer::ShiftLayer() : moveAnim(this) {}

void ShiftLayer::move() {
    if (moving()) {
        return;
    }
    // The glide's steps do not sum exactly to its jump, and slide after slide the rounding would add up: a slide ends
    // exactly where the layer stood.
    const scene::Point rest = position();
    animationContainer.startAnim(moveAnim, {}, [this, rest](auto&) { setPosition(rest); });
}

void ShiftLayer::dispose() {
    animationContainer.clear();
    Sprite::dispose();
}

} // namespace controls::sim
