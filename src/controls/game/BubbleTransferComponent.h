#pragma once

#include "controls/game/GameScreenComponent.h"

namespace zintar::display {
class Sprite;
}

namespace controls::sim {
class BubbleTransferLayer;
}

namespace controls {

/// Drives the bubbles that fly between boards: it tells the transfer layer where every board is and hands it every
/// send and receipt. In landscape sent bubbles wait in the recipient's holding area; in portrait, where no opponent is
/// shown, they fly off the stage to the side and come in from there.
class BubbleTransferComponent : public GameScreenComponent {
public:
    explicit BubbleTransferComponent(GameScreenHost& gameScreen);
    ~BubbleTransferComponent() override;

    void dispose() override;
    void onLoadComplete() override;
    void syncSim(simulation::Sim& sim) override;
    void update(double deltaTime) override;
    void onRender() override;
    void animateIn() override;
    void animateOut() override;

    sim::BubbleTransferLayer& bubbleTransfer() const { return *_bubbleTransfer; }

private:
    std::shared_ptr<display::Sprite> _bubbleTransferRear;
    std::shared_ptr<display::Sprite> _bubbleTransferFore;
    std::unique_ptr<sim::BubbleTransferLayer> _bubbleTransfer;
    bool _holdingAreas;
};

} // namespace controls
