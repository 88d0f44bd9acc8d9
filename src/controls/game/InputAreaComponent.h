#pragma once

#include "controls/game/GameScreenComponent.h"

namespace scene {
class Quad;
}

namespace controls {

/// Two invisible touch areas about the local player's board: the aiming area over it and a little beyond its sides,
/// and the swap area in the band below, as wide as the board, down to the bottom of the stage.
class InputAreaComponent : public GameScreenComponent {
public:
    explicit InputAreaComponent(GameScreenHost& gameScreen);

    void onLoadComplete() override;

    scene::NodePtr inputArea() const;
    scene::NodePtr swapArea() const;

    /// The sizes and places of the two areas.
    struct Layout {
        scene::Rect input;
        scene::Rect swap;
    };
    /// For a board at `boardX` of that size, on a stage of that size.
    static Layout measure(double boardX, double boardWidth, double boardHeight, double stageWidth, double stageHeight,
                          double heightAddition, double marginWidth, bool fullScreen);

private:
    std::shared_ptr<scene::Quad> _inputArea;
    std::shared_ptr<scene::Quad> _swapArea;
    Layout _layout;
};

} // namespace controls
