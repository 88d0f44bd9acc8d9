#pragma once

#include "controls/game/GameScreenComponent.h"

namespace zintar::display {
class Sprite;
}

namespace controls {

class CharacterSendBox;

/// The sender banners of the portrait layout, where no opponent's board is shown: when the local board receives
/// bubbles, a banner with the sender's character and name rushes across the stage.
class SingleArrowComponent : public GameScreenComponent {
public:
    static constexpr double RAIL_GAP = 21;

    SingleArrowComponent(GameScreenHost& gameScreen, int simId);
    ~SingleArrowComponent() override;

    void initCharacters(const Players& players) override;
    void onLoadComplete() override;
    void syncSim(simulation::Sim& sim) override;

    const std::vector<std::shared_ptr<CharacterSendBox>>& characters() const { return _characters; }

private:
    void trigger(int sender);

    int _simId;
    double _distance = 0;
    std::shared_ptr<display::Sprite> _singleArrowContainer;
    std::vector<std::shared_ptr<CharacterSendBox>> _characters;
};

} // namespace controls
