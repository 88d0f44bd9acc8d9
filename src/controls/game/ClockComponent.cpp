/*
 * Builds the clock from a background, two pairs of flip digits and a colon, and keeps them in step
 * with the screen's race time. The container exists from construction, but onLoadComplete fills it
 * and parks it just below the stage, from where animateIn raises it and animateOut lowers it
 * again. Both reset and update lead to draw, with _lastTime holding the second last taken over.
 */
#include "controls/game/ClockComponent.h"

#include "app/Config.h"
#include "controls/flip_number/FlipSet.h"
#include "display/App.h"
#include "display/Image.h"
#include "scene/Easing.h"
#include "scene/Tween.h"
#include "simulation/Sim.h"

#include <cmath>

namespace controls {

namespace {

constexpr double DIGIT_GAP = 4;
constexpr double DIGIT_LIFT = 2;
constexpr double COLON_LIFT = 9;
constexpr double SLIDE_TIME = 1;

} // namespace

ClockComponent::ClockComponent(GameScreenHost& gameScreen) : GameScreenComponent(gameScreen) {
    _clockContainer = make<display::Sprite>();
}

void ClockComponent::onLoadComplete() {
    const display::PageAsset& page = gameScreen().simTexturePage();
    const auto background = _clockContainer->add<display::Image>(page["clock_bg"]);
    // The digits and the colon are placed from the middle and the bottom edge of the background,
    // so they follow its size.
    const double middle = background->width() / 2;
    const double bottom = background->height();

    _clockMinutes = _clockContainer->add<FlipSet>(page, "flip", "flip_break", 2, 0);
    _clockSeconds = _clockContainer->add<FlipSet>(page, "flip", "flip_break", 2, 0);
    for (const auto& digits : {_clockMinutes, _clockSeconds}) {
        digits->fadePaddedNumbers = false;
        digits->setValue(0);
        digits->setY(bottom - DIGIT_LIFT - digits->height());
    }
    _clockMinutes->setX(middle - DIGIT_GAP - _clockMinutes->width());
    _clockSeconds->setX(middle + DIGIT_GAP);

    const auto colon = _clockContainer->add<display::Image>(page["clock_colon"]);
    colon->setPosition(middle - colon->width() / 2, bottom - COLON_LIFT - colon->height());

    const double stageWidth = app::Config::stageWidth();
    // The width is read only now because it depends on the children added above. At this height
    // the container's top edge lies on the stage's bottom edge, out of sight.
    _clockContainer->setPosition(std::round((stageWidth - _clockContainer->width()) / 2), app::Config::stageHeight());
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_CLOCK, _clockContainer);
}

void ClockComponent::reset(simulation::Sim& sim) {
    // Resets of rival boards arrive here too and are ignored. The 0 has no effect, since update
    // reads the time from the screen.
    if (sim.id() == GameScreenHost::MAIN_SIM_ID) {
        update(0);
    }
}

void ClockComponent::update(double /*deltaTime*/) {
    // The cast drops the fraction, so 59.9 seconds left shows as 59.
    const int time = static_cast<int>(gameScreen().time());
    if (time == _lastTime) {
        return;
    }
    _lastTime = time;
    draw();
}

void ClockComponent::draw() {
    // Both pairs are made together in onLoadComplete, so testing one covers both.
    if (!_clockMinutes) {
        return;
    }
    // 125 seconds give 2 and 5.
    const auto [minutes, seconds] = minutesAndSeconds(_lastTime);
    _clockMinutes->setValue(minutes);
    _clockSeconds->setValue(seconds);
}

double ClockComponent::entranceTime() const {
    // The same constant times the slide in animateIn, so the screen waits exactly until the clock
    // stands.
    return SLIDE_TIME;
}

void ClockComponent::animateIn() {
    // This runs on the application's scheduler, which a race pause does not stop. It ends with the
    // clock's bottom edge on the stage's.
    janitor()
        .tween(display::App::juggler(), *_clockContainer, SLIDE_TIME, scene::ease::out)
        .animate(scene::property::Y, app::Config::stageHeight() - _clockContainer->height());
}

void ClockComponent::animateOut() {
    janitor()
        .tween(display::App::juggler(), *_clockContainer, SLIDE_TIME, scene::ease::in)
        .animate(scene::property::Y, app::Config::stageHeight());
}

} // namespace controls
