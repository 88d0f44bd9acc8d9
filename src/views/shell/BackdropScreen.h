#pragma once

#include "display/AnimatableScreen.h"
#include "display/ParallaxMap.h"

namespace simulation {
class Sim;
}

namespace views {

/// The landscape behind every other screen. It drifts behind the menus, and climbs with the user's board in a race,
/// half as far again as the board scrolls.
class BackdropScreen : public zintar::display::AnimatableScreen {
public:
    static constexpr int MAIN_SIM_ID = 1001;
    static constexpr double TARGET_MULTIPLIER = 1.5;
    /// How long the backdrop stays after it has been told to go, so that the screen in front can cover it.
    static constexpr double EXIT_SECONDS = 2;

    /// Follows boards of the model's configuration.
    BackdropScreen();

    void update(double deltaTime) override;
    void onShow() override;
    /// Hidden, the backdrop is behind a screen of its own pictures, the map, and it lets its pages go for that time.
    void onHide() override;
    /// Asks for the pages again, ahead of a show: the screen manager shows the backdrop once they are in.
    void holdPictures() { _parallaxMap->holdPictures(true); }

    void setPaused(bool paused) { _isPaused = paused; }
    bool isPaused() const { return _isPaused; }
    void reset(const simulation::Sim& sim);
    void sync(const simulation::Sim& sim);

    void backgroundIntro();
    void backgroundDrift(double height = 0);
    void backgroundClimb(double height = 0);

    zintar::display::ParallaxMap& parallaxMap() const { return *_parallaxMap; }

protected:
    void doAnimateOut() override;

private:
    bool _isPaused = false;
    double _introHeight = 0;
    std::shared_ptr<zintar::display::ParallaxMap> _parallaxMap;
};

} // namespace views
