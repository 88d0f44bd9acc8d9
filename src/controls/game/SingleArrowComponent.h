#pragma once

#include "controls/game/GameScreenComponent.h"

namespace zintar::display {
class Sprite;
}

namespace controls {

class CharacterSendBox;

/// The sender banners of the portrait layout, where no opponent's board is shown: when the local board receives
/// bubbles, a banner with the sender's character and name rushes across the foot of the stage, below the field.
class SingleArrowComponent : public GameScreenComponent {
public:
    static constexpr double RAIL_GAP = 21;
    /// At most; smaller where the band between the field that the bubbles can reach and the stage's foot is lower.
    static constexpr double BANNER_SCALE = 0.65;

    /// The lowest that a bubble of the local board can reach, on the stage.
    double fieldBottom() const;
    /// The top of the stage's foot, where the rank badge and the clock stand, which a banner keeps above.
    double footTop() const;

    SingleArrowComponent(GameScreenHost& gameScreen, int simId);
    ~SingleArrowComponent() override;

    void initCharacters(const Players& players) override;
    void onLoadComplete() override;
    void syncSim(simulation::Sim& sim) override;

    const std::vector<std::shared_ptr<CharacterSendBox>>& characters() const { return _characters; }

    /// Sends the sender's banner across, unless it is crossing already: what a delivery of bubbles from them does.
    void trigger(int sender);

private:
    int _simId;
    double _distance = 0;
    std::shared_ptr<display::Sprite> _singleArrowContainer;
    std::vector<std::shared_ptr<CharacterSendBox>> _characters;
};

} // namespace controls
