/*
 * Moves a single parallax map on behalf of both the menus and the race. The constructor builds the
 * map from the configuration and scales it to the stage; after that, update gives it time, the
 * background methods ask it to drift, and sync passes on the shifts found in a simulation's
 * events. Pausing stops only the passing of time: shifts and drift requests still reach the map.
 */
#include "views/shell/BackdropScreen.h"

#include "app/Config.h"
#include "models/Models.h"
#include "simulation/Sim.h"
#include "simulation/config/SimConfig.h"

namespace views {

namespace {

constexpr double LANDSCAPE_DESIGN_WIDTH = 800;
constexpr double PORTRAIT_DESIGN_WIDTH = 390;

app::ConfigNode description() {
    const app::ConfigNode portrait = app::Config::at("background_portrait");
    // A portrait stage without a portrait entry falls back to the common description, which must
    // exist.
    return app::Config::isPortraitMode() && portrait ? portrait : app::Config::at("background").required();
}

} // namespace

BackdropScreen::BackdropScreen() {
    const double rowHeight = models::Models::simConfig().rowHeight();
    const double stageWidth = app::Config::stageWidth();
    // Fits the design width to the stage: a portrait stage 780 wide gives 780 / 390 = 2. The same
    // factor goes on both axes, so the pictures keep their proportions.
    const double scale = stageWidth / (app::Config::isPortraitMode() ? PORTRAIT_DESIGN_WIDTH : LANDSCAPE_DESIGN_WIDTH);
    const app::ConfigNode map = description();
    _introHeight = map["intro_height"].number(0);

    _parallaxMap = add<zintar::display::ParallaxMap>(map, stageWidth, app::Config::stageHeight(),
                                                     app::Config::getSimShiftSpeed(rowHeight));
    _parallaxMap->targetMultiplier = TARGET_MULTIPLIER;
    _parallaxMap->allowPositionOverflow = true;
    _parallaxMap->setScaleX(scale);
    _parallaxMap->setScaleY(scale);
}

void BackdropScreen::update(double deltaTime) {
    if (!_isPaused) {
        _parallaxMap->update(deltaTime);
    }
}

void BackdropScreen::onShow() {
    _parallaxMap->setY(0);
}

void BackdropScreen::onHide() {
    _parallaxMap->holdPictures(false);
}

void BackdropScreen::reset(const simulation::Sim& sim) {
    // Resets of other boards are ignored, so they cannot throw the landscape back to its start.
    if (sim.id() == MAIN_SIM_ID) {
        _parallaxMap->reset(0);
    }
}

void BackdropScreen::sync(const simulation::Sim& sim) {
    // Adds up each shift in the list, so calling this twice for the same events would move the map
    // twice.
    for (const simulation::GameEvent& event : sim.gameEvents()) {
        if (const auto* shifted = std::get_if<simulation::ShiftedEvent>(&event)) {
            _parallaxMap->moveY(shifted->getShiftDistance());
        }
    }
}

void BackdropScreen::backgroundIntro() {
    _parallaxMap->drifting(true, _introHeight);
}

void BackdropScreen::backgroundDrift(double height) {
    _parallaxMap->drifting(true, height);
}

void BackdropScreen::backgroundClimb(double height) {
    // Differs from a drift only in the flag.
    _parallaxMap->drifting(false, height);
}

void BackdropScreen::doAnimateOut() {
    delayCall(EXIT_SECONDS, [this] { animationFinished(); });
}

} // namespace views
