#pragma once

#include "controls/game/BaseSimComponent.h"
#include "controls/game/Jitter.h"

namespace zintar::display {
class Sprite;
}

namespace controls {

class Cannon;
class RankNumber;
class RayBurstComplex;

/// The local player's board at full size, with the full cannon on its rails, the character, the mascot on the
/// cannon's platform, the ray burst of a big clear, the rank badge and a shake while rows come on.
class LargeSimComponent : public BaseSimComponent {
public:
    /// The top of the local board's rank badge, in the stage's foot beside the clock.
    static constexpr double RANK_BADGE_Y = 535;

    LargeSimComponent(GameScreenHost& gameScreen, int id, double x, double y);
    ~LargeSimComponent() override;

    void dispose() override;
    void reset(simulation::Sim& sim) override;
    void syncSim(simulation::Sim& sim) override;
    void update(double deltaTime) override;
    void onLoadComplete() override;
    void onStatsChanged(const app::Standings& standings) override;
    void onMainSimGameOver() override;
    void onPause(bool paused) override;
    void onGameScreenHide() override;
    void onGameScreenAnimateIn() override;
    void onGameScreenAnimateOut() override;
    void animateIn() override;
    void animateOut() override;

    Cannon& cannon() const { return *_cannon; }
    RankNumber* rank() const { return _rank.get(); }
    /// The light that a big clear sets off behind the driver; made at load.
    RayBurstComplex* ray() const { return _ray.get(); }
    const Jitter& jitter() const { return _jitter; }
    /// The height flags' layer, made at load.
    display::Sprite* flags() const { return _flags.get(); }

protected:
    void reactToTick(int cleared, int received) override;
    void moveCannon(const simulation::ShiftedEvent& event) override;
    void fireCannon() override;

private:
    /// The bubbles that the cannon holds ride with it.
    void lineUpCannon();
    /// The layer of the height flags stands where the left rail is.
    void followLeftRail();
    void placeAbilitySpinner();

    std::shared_ptr<display::Sprite> _rails;
    std::shared_ptr<display::Sprite> _cannonBack;
    std::shared_ptr<display::Sprite> _cannonFront;
    std::shared_ptr<display::Sprite> _flags;
    Jitter _jitter;
    std::shared_ptr<Cannon> _cannon;
    std::shared_ptr<display::Sprite> _rayClip;
    std::shared_ptr<RayBurstComplex> _ray;
    std::shared_ptr<RankNumber> _rank;
};

} // namespace controls
