#pragma once

#include "controls/game/BaseSimComponent.h"

#include <string_view>

namespace zintar::display {
class Sprite;
}

namespace controls {

class CannonMini;
class RankNumber;

/// An opponent's board at half size in a frame, with a mini cannon, a small character, a mascot and a rank badge.
class SmallSimComponent : public BaseSimComponent {
public:
    static constexpr double SIM_SCALE = 0.5;
    static constexpr double FRAME_ADDITION_X = 15;
    static constexpr double FRAME_ADDITION_TOP = 10;
    static constexpr double FRAME_ADDITION_BOTTOM = 3;
    static constexpr std::string_view RANK_TOP_LEFT = "rank.top_left";
    static constexpr std::string_view RANK_TOP_RIGHT = "rank.top_right";

    /// A negative x or y is measured from the right or bottom edge of the stage.
    SmallSimComponent(GameScreenHost& gameScreen, int id, double x, double y, int animationIndex,
                      std::string_view rankPosition);
    ~SmallSimComponent() override;

    void dispose() override;
    void reset(simulation::Sim& sim) override;
    void syncSim(simulation::Sim& sim) override;
    void update(double deltaTime) override;
    void onLoadComplete() override;
    void onStatsChanged(const app::Standings& standings) override;
    void animateIn() override;
    double entranceTime() const override;
    void animateOut() override;

    /// The left edge of the nearest small board's frame right of `x`, or the stage's right edge when there is none.
    static double frameLeftBeyond(const GameScreenHost& screen, double x);

    display::Sprite& frame() const { return *_frame; }
    CannonMini& cannon() const { return *_cannon; }
    RankNumber* rank() const { return _rank.get(); }

protected:
    void moveCannon(const simulation::ShiftedEvent& event) override;
    void fireCannon() override;

private:
    int _animationIndex;
    std::string_view _rankPosition;
    std::shared_ptr<display::Sprite> _frame;
    std::shared_ptr<display::Sprite> _back;
    std::shared_ptr<display::Sprite> _mid;
    std::shared_ptr<display::Sprite> _front;
    std::shared_ptr<CannonMini> _cannon;
    std::shared_ptr<RankNumber> _rank;
};

} // namespace controls
