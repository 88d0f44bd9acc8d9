#pragma once

#include "controls/game/GameScreenComponent.h"

namespace zintar::display {
class Sprite;
}

namespace controls {

class FlipSet;

/// The race clock: minutes and seconds in flip digits, sliding in at the bottom of the stage. It draws only when the
/// whole second changes.
class ClockComponent : public GameScreenComponent {
public:
    explicit ClockComponent(GameScreenHost& gameScreen);

    void onLoadComplete() override;
    void reset(simulation::Sim& sim) override;
    void update(double deltaTime) override;
    void animateIn() override;
    void animateOut() override;

    /// The clock's face and digits.
    const display::Sprite& clock() const { return *_clockContainer; }

    /// Minutes and seconds of so many whole seconds, each to be shown as its last two digits.
    static std::pair<int, int> minutesAndSeconds(int seconds) { return {seconds / 60, seconds % 60}; }

private:
    void draw();

    int _lastTime = 0;
    std::shared_ptr<display::Sprite> _clockContainer;
    std::shared_ptr<FlipSet> _clockMinutes;
    std::shared_ptr<FlipSet> _clockSeconds;
};

} // namespace controls
