#include "controls/sim/ShiftLayer.h"

namespace controls::sim {

ShiftLayer::ShiftLayer() : moveAnim(this) {}

void ShiftLayer::move() {
    if (!moving()) {
        animationContainer.startAnim(moveAnim);
    }
}

void ShiftLayer::dispose() {
    animationContainer.clear();
    Sprite::dispose();
}

} // namespace controls::sim
