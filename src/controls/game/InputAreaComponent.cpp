/*
 * Places two invisible touch quads, one for aiming and one for swapping, around the main board.
 * The constructor measures them from the board, the stage and the settings; the quads get their
 * size, place and layer only at load. The main board must already exist when this is constructed,
 * since its size is read there.
 */
#include "controls/game/InputAreaComponent.h"

#include "app/Config.h"
#include "controls/game/BaseSimComponent.h"
#include "scene/Quad.h"

#include <cmath>

namespace controls {

InputAreaComponent::Layout InputAreaComponent::measure(double boardX, double boardWidth, double boardHeight,
                                                       double stageWidth, double stageHeight, double heightAddition,
                                                       double marginWidth, bool fullScreen) {
    double width = std::trunc(boardWidth + 2 * marginWidth);
    double height = std::trunc(boardHeight + heightAddition);
    Layout layout;
    if (fullScreen) {
        width = stageWidth;
        height = stageHeight;
        layout.input = {0, 0, width, height};
    } else {
        // A board at x 100, 300 wide and 400 high, with a margin of 10 and an addition of 20,
        // gives an input area at x 90, 320 wide and 420 high. On a stage 480 high the swap area is
        // then the 60 points below it.
        layout.input = {boardX - marginWidth, 0, width, height};
    }
    layout.swap = {boardX, layout.input.y + height, boardWidth, stageHeight - height};
    return layout;
}

InputAreaComponent::InputAreaComponent(GameScreenHost& gameScreen) : GameScreenComponent(gameScreen) {
    const BaseSimComponent& board = *gameScreen.getSimComponent(GameScreenHost::MAIN_SIM_ID);
    const app::ConfigNode config = app::Config::at("sim_ui");
    _layout = measure(board.x(), board.width(), board.height(), app::Config::stageWidth(), app::Config::stageHeight(),
                      config["input_height_addition"].number(), config["input_margin_width"].number(),
                      config["full_screen_input"].boolean());
    _inputArea = make<scene::Quad>(1, 1);
    _swapArea = make<scene::Quad>(1, 1);
}

void InputAreaComponent::onLoadComplete() {
    for (const auto& [area, rect] : {std::pair{_inputArea, _layout.input}, std::pair{_swapArea, _layout.swap}}) {
        // A quad is kept at least one point in size even for an empty rectangle, so touchability
        // is decided from the rectangle and not from the quad.
        area->resize(std::max(rect.width, 1.0), std::max(rect.height, 1.0));
        area->setCornerAlphas(0);
        area->setPosition(rect.x, rect.y);
        // The swap area of a full-screen input has no height, so only the keys swap.
        area->setTouchable(rect.width > 0 && rect.height > 0);
        gameScreen().addComponentChild(GameScreenHost::Z_ORDER_INPUT, area);
    }
}

scene::NodePtr InputAreaComponent::inputArea() const {
    return _inputArea;
}

scene::NodePtr InputAreaComponent::swapArea() const {
    return _swapArea;
}

} // namespace controls
