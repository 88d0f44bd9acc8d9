/*
 * Shows bubbles travelling between boards by passing send and receive events to a transfer layer
 * that draws into a rear and a fore sprite. onLoadComplete puts both sprites on the screen and
 * tells the layer where the boards are, so the board components have to be registered and laid out
 * by then. After that, syncSim feeds in events, update advances the layer and onRender renders it.
 * Whether bubbles pass through holding areas is settled once, at construction, by the screen's
 * orientation.
 */
#include "controls/game/BubbleTransferComponent.h"

#include "app/Config.h"
#include "controls/game/BaseSimComponent.h"
#include "controls/sim/BubbleTransferLayer.h"
#include "controls/sim/SimControl.h"
#include "simulation/Sim.h"

namespace controls {

namespace {

constexpr int FIRST_SIM_ID = 1001;
constexpr int LAST_SIM_ID = 1005;
constexpr double HOLDING_SHARE_X = 0.15;
constexpr double HOLDING_SHARE_Y = 0.95;
/// The local board's holding point is this far above the stage's bottom.
constexpr double MAIN_HOLDING_LIFT = 35;
constexpr double OFF_STAGE_SIZE = 10;

} // namespace

BubbleTransferComponent::BubbleTransferComponent(GameScreenHost& gameScreen)
    : GameScreenComponent(gameScreen), _holdingAreas(!app::Config::isPortraitMode()) {
    _bubbleTransferRear = make<display::Sprite>();
    _bubbleTransferFore = make<display::Sprite>();
    // The layer is handed both sprites here, so they have to be made first.
    _bubbleTransfer = std::make_unique<sim::BubbleTransferLayer>(*_bubbleTransferRear, *_bubbleTransferFore);
}

BubbleTransferComponent::~BubbleTransferComponent() = default;

void BubbleTransferComponent::dispose() {
    if (_bubbleTransfer) {
        // The layer is disposed before the base class does its own part.
        _bubbleTransfer->dispose();
    }
    GameScreenComponent::dispose();
}

void BubbleTransferComponent::onLoadComplete() {
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_TRANSFER_REAR, _bubbleTransferRear);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_TRANSFER_FORE, _bubbleTransferFore);
    _bubbleTransfer->setTexturePage(gameScreen().simTexturePage().get());

    const double stageWidth = app::Config::stageWidth();
    const double stageHeight = app::Config::stageHeight();
    for (int id = FIRST_SIM_ID; id <= LAST_SIM_ID; ++id) {
        if (const BaseSimComponent* board = gameScreen().getSimComponent(id)) {
            // The layer shares the view that the board component owns, so a shown board needs no
            // fixed rectangle.
            _bubbleTransfer->addSimControl(id, board->sharedSimControl());
            // A board at (100, 50) that is 200 wide and 400 high gets its holding point at (130,
            // 430). The local board takes its height from the stage instead.
            const double holdingX = board->x() + HOLDING_SHARE_X * board->width();
            const double holdingY = id == GameScreenHost::MAIN_SIM_ID ? stageHeight - MAIN_HOLDING_LIFT
                                                                      : board->y() + HOLDING_SHARE_Y * board->height();
            _bubbleTransfer->setSimHoldingArea(id, holdingX, holdingY);
            continue;
        }
        // Boards that are not shown stand off the stage at its vertical middle, on their column's side.
        const double x = id <= 1003 ? -stageWidth / 6 : stageWidth + stageWidth / 6;
        // On a stage of 900 by 600, board 1002 goes to (-150, 300) and board 1005 to (1050, 300),
        // so transfers with them still have a place to start or end.
        _bubbleTransfer->setSimRect(id, x, stageHeight / 2, OFF_STAGE_SIZE, OFF_STAGE_SIZE);
    }
}

void BubbleTransferComponent::syncSim(simulation::Sim& sim) {
    for (const simulation::GameEvent& event : sim.gameEvents()) {
        if (const auto* sent = std::get_if<simulation::BubblesSentEvent>(&event)) {
            // Sending and receiving have to take the same branch, since the two ways come in
            // matching pairs. Events are handled in the order the tick lists them, and other kinds
            // are ignored.
            if (_holdingAreas) {
                _bubbleTransfer->handleBubblesSentHoldingArea(sim, *sent);
            } else {
                _bubbleTransfer->handleBubblesSentNoHoldingArea(sim, *sent);
            }
        } else if (const auto* received = std::get_if<simulation::BubblesReceivedEvent>(&event)) {
            if (_holdingAreas) {
                _bubbleTransfer->handleBubblesReceivedHoldingArea(sim, *received);
            } else {
                _bubbleTransfer->handleBubblesReceivedNoHoldingArea(sim, *received);
            }
        }
    }
}

void BubbleTransferComponent::update(double deltaTime) {
    _bubbleTransfer->update(deltaTime);
}

void BubbleTransferComponent::onRender() {
    _bubbleTransfer->render();
}

void BubbleTransferComponent::animateIn() {
    // Only visibility changes here; update and onRender do not check it and go on running while
    // the sprites are hidden.
    _bubbleTransferRear->setVisible(true);
    _bubbleTransferFore->setVisible(true);
}

void BubbleTransferComponent::animateOut() {
    _bubbleTransferRear->setVisible(false);
    _bubbleTransferFore->setVisible(false);
}

} // namespace controls
