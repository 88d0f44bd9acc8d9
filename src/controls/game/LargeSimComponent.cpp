#include "controls/game/LargeSimComponent.h"

#include "app/Config.h"
#include "controls/RayBurstComplex.h"
#include "controls/character/Character.h"
#include "controls/character/Mascot.h"
#include "controls/game/AnimationComponent.h"
#include "controls/game/Cannon.h"
#include "controls/game/HeightRail.h"
#include "controls/game/RankBarComponent.h"
#include "controls/game/RankNumber.h"
#include "controls/game/SmallSimComponent.h"
#include "controls/sim/AbilitySpinner.h"
#include "controls/sim/SimControl.h"
#include "models/Models.h"
#include "platform/Host.h"
#include "simulation/Sim.h"
#include "simulation/config/SimConfig.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

/// The driver stands in the corner between the cannon and the right wall, small enough to stay below the lowest aim
/// and inside the wall, so that neither the guide nor the rail's bulbs ever go behind it.
constexpr double CHARACTER_SCALE = 0.7;
constexpr double CHARACTER_INSET = 102;
constexpr double CHARACTER_BELOW = 50;
constexpr double RAY_INSET = 40;
constexpr double RAY_LIFT = 20;
constexpr double BADGE_INSET = 15;
constexpr double MASCOT_SINK = 17;
constexpr int RAY_BIG_CLEAR = 20;
constexpr int RAY_CLEAR = 17;
constexpr double RAY_BIG_SCALE = 1.4;
/// The reveal of a won ability keeps this far from whatever it stands beside.
constexpr double SPINNER_GAP = 2;
/// In portrait it turns at the foot of the stage, small enough to leave the cannon's bubbles in sight.
constexpr double PORTRAIT_SPINNER_SCALE = 0.45;
/// In landscape it stands beside the board, this far down the stage: below the options plate, above the standings.
constexpr double SPINNER_DOWN = 0.25;

} // namespace

LargeSimComponent::LargeSimComponent(GameScreenHost& gameScreen, int id, double x, double y)
    : BaseSimComponent(gameScreen, id, x, y, 1, true),
      _jitter(app::Config::at("sim_ui.cannon.jitter_amount").number(),
              app::Config::getSimShiftSpeed(models::Models::simConfig().rowHeight()),
              [] { return platform::random(); }) {
    const simulation::SimConfig& config = models::Models::simConfig();
    _sim->setPosition(x, y);

    _character = make<Character>(true);
    _character->setScale(CHARACTER_SCALE);
    _character->setPosition(x + width() - CHARACTER_INSET, app::Config::stageHeight() + CHARACTER_BELOW);
    _mascot = make<Mascot>();
    _mascot->setX(x);

    _rails = make<display::Sprite>();
    _cannonBack = make<display::Sprite>();
    _cannonFront = make<display::Sprite>();
    _jitter.addObject(_sim);
    _cannon = make<Cannon>([this](const scene::NodePtr& node) { _jitter.addObject(node); }, width(), config.rowHeight(),
                           config.shotOrigin.y, _cannonFront, _cannonBack, _rails);
}

LargeSimComponent::~LargeSimComponent() = default;

void LargeSimComponent::dispose() {
    _jitter.dispose();
    _cannon.reset();
    _ray.reset();
    _rayClip.reset();
    _rank.reset();
    BaseSimComponent::dispose();
}

void LargeSimComponent::onLoadComplete() {
    const display::PageAsset& page = gameScreen().simTexturePage();
    // The light after a big clear shines within the board, never over its rails or a rival's board beside it.
    const double stageHeight = app::Config::stageHeight();
    _rayClip = make<display::Sprite>();
    // In whole points, so that no pixel column that the rail shares with the board's edge is lit.
    const double left = std::ceil(x());
    const double right = std::floor(x() + width());
    _rayClip->setClipRect(scene::Rect{left, y(), right - left, stageHeight - y()});
    _ray = _rayClip->add<RayBurstComplex>();
    _ray->addRayBursts(page, RACER_RAY_LAYERS);
    _ray->setPosition(x() + width() - RAY_INSET, stageHeight - RAY_LIFT);

    _rank = make<RankNumber>(*page, true, id());
    _rank->setAlpha(0);
    _rank->setPosition(_sim->x() + BADGE_INSET, RANK_BADGE_Y);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_RANK_NUMBER_LARGE, _rank);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_CHARACTER_REAR, _rayClip);

    _sim->setTexturePage(page.get());
    placeAbilitySpinner();
    if (const GameScreenHost::AtlasPtr atlas = gameScreen().getLargeCharacterTextureAtlas(id())) {
        _character->setTexture(*atlas);
        _mascot->setTexture(*atlas);
    }
    _mascot->setY(_cannon->cannonPlatformY() - _mascot->height() + MASCOT_SINK);

    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_LARGE_SIM, _sim);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_CHARACTER_FORE, _character);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_RAILS, _rails);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_CANNON_REAR, _cannonBack);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_CANNON_FORE, _cannonFront);
    // Over the caution rail, which the flags pass as the board climbs, so that their numbers stay readable.
    _flags = make<display::Sprite>();
    _cannon->railLeft()->moveFlagsTo(*_flags);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_HEIGHT_FLAGS, _flags);
    followLeftRail();
    // The mascot rides on the cannon.
    janitor().addChild(*_cannonBack, _mascot);
    _sim->setVisible(false);
}

void LargeSimComponent::placeAbilitySpinner() {
    sim::AbilitySpinner* spinner = _sim->abilitySpinner();
    if (!spinner || !spinner->background()) {
        return;
    }
    // Never over the field: beside the board where the stage has room, or else below the field, before the clock.
    const double size = spinner->background()->texture()->width();
    const double stageHeight = app::Config::stageHeight();
    double scale = PORTRAIT_SPINNER_SCALE;
    double centreX = x() + width() / 2;
    double centreY = stageHeight - SPINNER_GAP - scale * size / 2;
    if (!app::Config::isPortraitMode()) {
        const double left = x() + width() + gameScreen().simTexturePage()["rail"]->width();
        const double right =
            SmallSimComponent::frameLeftBeyond(gameScreen(), left) - RankBarComponent::RANK_BAR_CLEARANCE;
        scale = std::clamp((right - left - 2 * SPINNER_GAP) / size, 0.0, 1.0);
        centreX = (left + right) / 2;
        centreY = stageHeight * SPINNER_DOWN;
    }
    spinner->setScale(scale);
    spinner->setPosition(centreX, centreY);
    // Over the cannon's machinery and the clock, which it may stand before in portrait.
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_POPUP, _sim->sharedAbilitySpinner());
}

void LargeSimComponent::reset(simulation::Sim& sim) {
    if (sim.id() != id()) {
        return;
    }
    const double rowHeight = models::Models::simConfig().rowHeight();
    _cannon->reset(0, (sim.position() - (sim.config().minRows - 1)) * rowHeight);
    BaseSimComponent::reset(sim);
}

void LargeSimComponent::syncSim(simulation::Sim& sim) {
    BaseSimComponent::syncSim(sim);
    if (sim.id() != id() || disposed()) {
        return;
    }
    _jitter.syncGameEvents(sim);
    _cannon->updateWarning(sim.grid().getMaxOccupiedRow());
    _cannon->setAngle(sim.getCannonPosition());
}

void LargeSimComponent::reactToTick(int cleared, int received) {
    if (_ray && cleared > RAY_BIG_CLEAR) {
        _ray->baseScale = RAY_BIG_SCALE;
        _ray->trigger();
    } else if (_ray && cleared > RAY_CLEAR) {
        _ray->baseScale = 1;
        _ray->trigger();
    }
    BaseSimComponent::reactToTick(cleared, received);
}

void LargeSimComponent::moveCannon(const simulation::ShiftedEvent& event) {
    _cannon->move(event.getShiftDistance());
}

void LargeSimComponent::fireCannon() {
    _cannon->fire();
}

void LargeSimComponent::update(double deltaTime) {
    _sim->update(deltaTime);
    _character->update(deltaTime);
    _mascot->update(deltaTime);
    _cannon->update(deltaTime, !gameScreen().isPaused());
    _jitter.update(deltaTime);
    lineUpCannon();
    followLeftRail();
}

void LargeSimComponent::followLeftRail() {
    if (_flags && _flags->parent()) {
        _flags->setPosition(_flags->parent()->globalToLocal(_cannon->railLeft()->localToGlobal({0, 0})));
    }
}

void LargeSimComponent::lineUpCannon() {
    if (_cannon->cannonMoved()) {
        _sim->cannonLayer().setY(_cannonFront->y() - _sim->y());
    }
}

void LargeSimComponent::onStatsChanged(const app::Standings& standings) {
    if (const std::optional<int> place = placeIn(standings); place && _rank) {
        _rank->setRank(*place);
    }
}

void LargeSimComponent::onMainSimGameOver() {
    BaseSimComponent::onMainSimGameOver();
    _cannon->stopGearSound();
}

void LargeSimComponent::onPause(bool /*paused*/) {
    _cannon->stopGearSound();
}

void LargeSimComponent::onGameScreenHide() {
    _cannon->stopGearSound();
}

void LargeSimComponent::onGameScreenAnimateIn() {
    _cannon->spreadRails(scene::ease::inOut);
}

void LargeSimComponent::onGameScreenAnimateOut() {
    _cannon->animateOut();
}

void LargeSimComponent::animateIn() {
    gameScreen().animationComponent().animateLargeSimIn(y(), _character.get(), *_sim, *_cannon, *_rank,
                                                        [this] { lineUpCannon(); });
}

void LargeSimComponent::animateOut() {
    gameScreen().animationComponent().animateLargeSimOut(_character.get(), *_sim, *_cannon, *_rank);
}

} // namespace controls
