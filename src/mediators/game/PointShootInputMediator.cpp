/*
 * Turns touches and keys into aim, fire and swap topics. Listeners on the two areas and the stage
 * are added once the view has loaded, while the game-start topic is heard from construction on. A
 * setting picks whether pressing or releasing fires.
 */
#include "mediators/game/PointShootInputMediator.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "scene/Engine.h"

namespace mediators {

using app::Publisher;
using scene::TouchPhase;

PointShootInputMediator::PointShootInputMediator(controls::sim::SimControl& view, scene::NodePtr inputArea,
                                                 scene::NodePtr swapArea)
    : MediatorOf(view),
      _inputArea(std::move(inputArea)),
      _swapArea(std::move(swapArea)),
      _fireOnRelease(app::Config::at("sim_ui.fire_on_release").boolean()) {
    subscribe(Publisher::MODEL_GAME_START, this, &PointShootInputMediator::onGameStart);
}

void PointShootInputMediator::onLoadComplete() {
    janitor().addEventListener(*_inputArea, scene::TOUCH, this, &PointShootInputMediator::onInputTouch);
    janitor().addEventListener(*_swapArea, scene::TOUCH, this, &PointShootInputMediator::onSwapTouch);
    janitor().addEventListener(scene::Engine::current().stage(), scene::Stage::KEY_DOWN, this,
                               &PointShootInputMediator::onKeyDown);
}

// One board point serves both calls, so the published angle and the view's pointer agree.
void PointShootInputMediator::aimAt(scene::Point point) {
    const simulation::SimVector boardPoint{point.x, point.y};
    Publisher::send_p(Publisher::GAME_CONTROLS_AIM, view().getAimAngle(boardPoint));
    view().setMousePosition(boardPoint);
}

void PointShootInputMediator::onInputTouch(const scene::TouchEvent& touches) {
    const scene::Touch* touch = touches.touchOn(*_inputArea);
    if (!touch) {
        return;
    }
    const scene::Point point = touch->positionIn(view());
    if (touch->phase == TouchPhase::Hover || touch->phase == TouchPhase::Moved || touch->phase == TouchPhase::Began) {
        aimAt(point);
    }
    // When pressing fires, Began has just aimed above, so a tap shoots where it lands even with no
    // hover before it. When releasing fires, Ended does not aim, and the shot keeps the angle of
    // the last Began or Moved.
    const TouchPhase firing = _fireOnRelease ? TouchPhase::Ended : TouchPhase::Began;
    if (touch->phase == firing && point.y <= _inputArea->height()) {
        Publisher::send(Publisher::GAME_CONTROLS_FIRE);
    }
}

void PointShootInputMediator::onSwapTouch(const scene::TouchEvent& touches) {
    const scene::Touch* touch = touches.touchOn(*_swapArea, TouchPhase::Ended);
    if (!touch) {
        return;
    }
    const scene::Point point = touch->positionIn(*_swapArea);
    // A release outside the area cancels the swap. On an area 80 wide, x = 79 swaps and x = 80
    // does not.
    if (point.x > 0 && point.x < _swapArea->width() && point.y > 0 && point.y <= _swapArea->height()) {
        Publisher::send(Publisher::GAME_CONTROLS_SWAP);
    }
}

void PointShootInputMediator::onKeyDown(const platform::KeyInput& key) {
    if (key.keyCode == platform::key::SPACE || key.keyCode == platform::key::BACKSPACE) {
        Publisher::send(Publisher::GAME_CONTROLS_SWAP);
    }
}

void PointShootInputMediator::onGameStart() {
    // Only when pressing fires does the aim start from where the pointer already rests, without
    // waiting for a touch event.
    if (_fireOnRelease || !scene::Engine::exists()) {
        return;
    }
    // The engine keeps the pointer in stage points already, whatever the window's pixels.
    const scene::Point stagePoint = scene::Engine::current().pointer();
    aimAt(view().globalToLocal(stagePoint));
}

} // namespace mediators
