#pragma once

#include "controls/sim/SimControl.h"
#include "display/Mediator.h"
#include "platform/Input.h"
#include "scene/Touch.h"

namespace mediators {

/// The local player's hands: touches on the aiming and swap areas, and two keys, become the requests to aim, fire and
/// swap of board 1001. It never changes a board itself.
class PointShootInputMediator : public display::MediatorOf<controls::sim::SimControl> {
public:
    PointShootInputMediator(controls::sim::SimControl& view, scene::NodePtr inputArea, scene::NodePtr swapArea);

protected:
    void onLoadComplete() override;

private:
    void onInputTouch(const scene::TouchEvent& touches);
    void onSwapTouch(const scene::TouchEvent& touches);
    void onKeyDown(const platform::KeyInput& key);
    void onGameStart();
    /// Aims at a point in the board's space.
    void aimAt(scene::Point point);

    scene::NodePtr _inputArea;
    scene::NodePtr _swapArea;
    bool _fireOnRelease;
};

} // namespace mediators
