#include "controls/game/GameScreenComponent.h"

namespace controls {

GameScreenComponent::GameScreenComponent(GameScreenHost& gameScreen, bool segregateChildren)
    : _gameScreen(&gameScreen), _table(&gameScreen.loader()) {
    if (segregateChildren) {
        // A holder that is never attached: the screen owns it, so its pieces load and end with the screen.
        _table = gameScreen.loader().make<display::LoadableSprite>().get();
    }
}

GameScreenComponent::~GameScreenComponent() = default;

void GameScreenComponent::dispose() {
    _gameScreen = nullptr;
}

} // namespace controls
