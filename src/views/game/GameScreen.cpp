/*
 * Assembles the race screen from components and relays events to them. Every component sits in
 * _components, which owns it; the other component pointers and the board map only refer into that
 * list. Nearly everything reaches the components through forEach, in assembly order. A race runs
 * from reset through animateComponentsIn, the assembly and the countdown to the game-over calls,
 * while update drives the clock, the race scheduler and the components. Hooks, listeners and
 * scheduled calls may dispose the screen, so the code checks disposed() after them before it goes
 * on.
 */
#include "views/game/GameScreen.h"

#include "app/Config.h"
#include "controls/game/AnimationComponent.h"
#include "controls/game/BaseSimComponent.h"
#include "controls/game/BubbleTransferComponent.h"
#include "controls/game/CharacterTextureComponent.h"
#include "controls/game/ClockComponent.h"
#include "controls/game/CommentaryComponent.h"
#include "controls/game/InputAreaComponent.h"
#include "controls/game/LargeSimComponent.h"
#include "controls/game/RankBarComponent.h"
#include "controls/game/SingleArrowComponent.h"
#include "controls/game/SmallSimComponent.h"
#include "models/Models.h"
#include "models/Player.h"
#include "scene/Engine.h"
#include "simulation/Sim.h"
#include "simulation/config/SimConfig.h"

#include <algorithm>

namespace views {

namespace {

/// A small board's distance from the stage's top or bottom edge.
constexpr double SMALL_SIM_EDGE = 13;

double gameTiming(std::string_view key) {
    return app::Config::at("animation.screen.game." + std::string(key)).number();
}

} // namespace

// The scheduler comes before the assembly because components receive this screen as their host,
// and gameJuggler() dereferences it.
GameScreen::GameScreen() : _gameJuggler(std::make_unique<scene::Scheduler>()) {
    setForcedSize(app::Config::stageWidth(), app::Config::stageHeight());
    assemble();
}

GameScreen::~GameScreen() = default;

// The returned reference stays good as the list grows, since the list holds pointers and the
// component itself does not move.
template <class Component, class... Arguments>
Component& GameScreen::add(Arguments&&... arguments) {
    auto component = std::make_unique<Component>(*this, std::forward<Arguments>(arguments)...);
    Component& added = *component;
    _components.push_back(std::move(component));
    return added;
}

// The order here is also the order in which forEach runs each hook.
void GameScreen::assemble() {
    // First: its atlases must exist when the other components load.
    _characterTextureComponent = &add<controls::CharacterTextureComponent>();
    addSimComponents();
    _inputAreaComponent = &add<controls::InputAreaComponent>();
    add<controls::BubbleTransferComponent>();
    add<controls::ClockComponent>();
    add<controls::CommentaryComponent>();
    // Portrait shows no opponent, so banners tell who sends, and the standings are the height lines alone.
    const bool portrait = app::Config::isPortraitMode();
    if (portrait) {
        add<controls::SingleArrowComponent>(MAIN_SIM_ID);
    }
    add<controls::RankBarComponent>(MAIN_SIM_ID, true, !portrait);
    _animationComponent = &add<controls::AnimationComponent>();
}

// For a stage of 1200, boards of 400 and a margin of 20, the room is 1200 - 400 - 40 - 400 = 360
// and the gap 90. A room below 1, or a negative one, gives 1.
double GameScreen::smallSimGap(double stageWidth, double simWidth, double margin) {
    const double room = stageWidth - simWidth - 2 * margin - simWidth;
    return room >= 1 ? room / 4 : 1;
}

void GameScreen::addSimComponents() {
    const double stageWidth = app::Config::stageWidth();
    const double simWidth = models::Models::simConfig().width();
    addSim(add<controls::LargeSimComponent>(MAIN_SIM_ID, (stageWidth - simWidth) / 2, 0));
    // This dereferences the texture component, so assemble must have added it before the boards.
    _characterTextureComponent->requestLargeTextures(MAIN_SIM_ID);
    if (app::Config::isPortraitMode()) {
        // In portrait only the main board exists, so getSimComponent and getSimControl give null
        // for the ids below.
        return;
    }
    const double d = smallSimGap(stageWidth, simWidth, app::Config::at("sim_ui.layout.large_sim_margin").number());
    using controls::SmallSimComponent;
    // The left column is 1002 above 1003, the right one 1004 above 1005; each badge sits nearer the large board.
    addSim(add<SmallSimComponent>(1002, d, SMALL_SIM_EDGE, 1, SmallSimComponent::RANK_TOP_RIGHT));
    // A negative offset counts from the stage's right or bottom edge.
    addSim(add<SmallSimComponent>(1003, d, -SMALL_SIM_EDGE, 2, SmallSimComponent::RANK_TOP_RIGHT));
    addSim(add<SmallSimComponent>(1004, -d, SMALL_SIM_EDGE, 3, SmallSimComponent::RANK_TOP_LEFT));
    addSim(add<SmallSimComponent>(1005, -d, -SMALL_SIM_EDGE, 4, SmallSimComponent::RANK_TOP_LEFT));
}

scene::Rect GameScreen::optionsPlateRoom() const {
    const double stageWidth = app::Config::stageWidth();
    const controls::BaseSimComponent* local = getSimComponent(MAIN_SIM_ID);
    // Before the texture page is there, or once dispose has emptied the board map, the whole stage
    // is the answer.
    if (!local || !_simTexturePage) {
        return {0, 0, stageWidth, app::Config::stageHeight()};
    }
    const double left = local->x() + local->width() + _simTexturePage["rail"]->width();
    double right = controls::SmallSimComponent::frameLeftBeyond(*this, left);
    // Only a neighbouring board's frame needs the rank bar's clearance; the stage's edge does not.
    if (right < stageWidth) {
        right -= controls::RankBarComponent::RANK_BAR_CLEARANCE;
    }
    // The width is held at 0 when the clearance leaves no room.
    return {left, 0, std::max(right - left, 0.0), app::Config::stageHeight()};
}

void GameScreen::addSim(controls::BaseSimComponent& component) {
    _simComponents[component.id()] = &component;
}

void GameScreen::dispose() {
    if (disposed()) {
        return;
    }
    // All components are disposed before the first one is handed over, so one that looks up
    // another during its dispose still finds it.
    for (const auto& component : _components) {
        component->dispose();
    }
    // The components go at the end of the frame: this may run inside one of their own callbacks.
    for (auto& component : _components) {
        scene::Engine::keepUntilFrameEnd(std::shared_ptr<controls::GameScreenComponent>(std::move(component)));
    }
    // An empty list also ends a forEach loop that is still running further up the call stack. The
    // board map and the three pointers go with it, as they would dangle after the frame.
    _components.clear();
    _simComponents.clear();
    _childZOrder.clear();
    _inputAreaComponent = nullptr;
    _characterTextureComponent = nullptr;
    _animationComponent = nullptr;
    // The scheduler may be advancing this very call; it is released with the frame.
    _gameJuggler->clear();
    scene::Engine::keepUntilFrameEnd(std::shared_ptr<scene::Scheduler>(std::move(_gameJuggler)));
    // A fresh scheduler keeps gameJuggler() valid for late callers, and for update if it is still
    // on the stack.
    _gameJuggler = std::make_unique<scene::Scheduler>();
    AnimatableScreen::dispose();
}

// The arguments go to each hook as they are, without being forwarded: a move into the first
// component would leave nothing for the rest.
template <class Hook, class... Arguments>
void GameScreen::forEach(Hook hook, Arguments&&... arguments) {
    // By index: a hook may end the screen, which empties the list.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        (_components[i].get()->*hook)(arguments...);
    }
}

void GameScreen::initCharacters(const Players& players) {
    if (!_characterTextureComponent) {
        return;
    }
    // The atlases are requested before the hooks run, so a component that reacts to the players
    // comes after the requests.
    for (const models::Player* player : players) {
        _characterTextureComponent->requestSmallTextures(player->id());
    }
    forEach(&controls::GameScreenComponent::initCharacters, players);
}

void GameScreen::reset(simulation::Sim& sim) {
    syncSim(sim);
    forEach(&controls::GameScreenComponent::reset, sim);
    // -1 means that the local board is still playing; this lets onMainSimGameOver work again for
    // the next race.
    _timeSinceFinished = -1;
}

// A board component takes only the simulation with its own id, while the other components are
// given every simulation. The cast relies on isSimComponent being true for BaseSimComponent and
// its subclasses alone.
void GameScreen::syncSim(simulation::Sim& sim) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        controls::GameScreenComponent& component = *_components[i];
        if (component.isSimComponent() && static_cast<controls::BaseSimComponent&>(component).id() != sim.id()) {
            continue;
        }
        component.syncSim(sim);
    }
}

void GameScreen::updateTime(double seconds) {
    _time = std::max(seconds, 0.0);
}

void GameScreen::onMainSimGameOver() {
    if (_timeSinceFinished >= 0) {
        return;
    }
    forEach(&controls::GameScreenComponent::onMainSimGameOver);
    // From 0 on, update counts the seconds since the end, and further calls return early.
    _timeSinceFinished = 0;
    // The clock stops with the local board, so that nothing counts down, or calls a hurry, over the results.
    _timerStarted = false;
}

void GameScreen::onAllGamesOver() {
    // This must come first: it makes sure that _timeSinceFinished is no longer -1, which would add
    // a second to the delay below.
    onMainSimGameOver();
    const double completeDelay = gameTiming("gameCompleteDelay");
    // The wait counts from the end of the local board. With a configured 3 seconds, a board that
    // ended 1.2 seconds ago leaves 1.8, and one that ended 5 seconds ago leaves 0.
    const double delay = _timeSinceFinished >= completeDelay ? 0 : completeDelay - _timeSinceFinished;
    delayCall(delay, [this] { forEach(&controls::GameScreenComponent::animateOut); });
}

void GameScreen::setPaused(bool paused) {
    // Components hear of changes only, so repeated calls with the same value do not pause them
    // twice.
    if (paused == _isPaused) {
        return;
    }
    _isPaused = paused;
    forEach(&controls::GameScreenComponent::onPause, paused);
}

void GameScreen::onStatsChanged(const app::Standings& standings) {
    forEach(&controls::GameScreenComponent::onStatsChanged, standings);
}

double GameScreen::assemblyDelay() const {
    double delay = gameTiming("simInDelay");
    // With a configured 0.5 seconds and entrances of 0.8 and 1.2, the result is 1.2.
    for (const auto& component : _components) {
        delay = std::max(delay, component->entranceTime());
    }
    return delay;
}

void GameScreen::animateComponentsIn() {
    const double assembly = assemblyDelay();
    forEach(&controls::GameScreenComponent::animateIn);
    const double messageDelay = gameTiming("messageDelay");
    // The screen counts as assembled once its last piece has arrived: a hint that pauses the race then finds every
    // board whole and still.
    delayCall(assembly, [this, messageDelay] {
        // Lifts the block that onShow set. The countdown is still to come at this point.
        setTouchable(true);
        forEach(&controls::GameScreenComponent::onAssembled);
        // An onAssembled hook may have ended the screen; without this check the event would go out
        // and a countdown would start on a disposed screen.
        if (disposed()) {
            return;
        }
        dispatchEvent(GAME_SCREEN_ASSEMBLED);
        // The race scheduler times the countdown, so a pause holds it. With an assembly of 1.2
        // seconds and a message delay of 1, the race is ready after 3.2 seconds of unpaused time.
        janitor().jugglerDelayCall(*_gameJuggler, [this] { countdownComplete(); }, 2 * messageDelay);
    });
}

// Listeners hear of the start before the components do, and one of them may dispose the screen,
// hence the check in between.
void GameScreen::countdownComplete() {
    dispatchEvent(GAME_SCREEN_READY);
    if (disposed()) {
        return;
    }
    forEach(&controls::GameScreenComponent::onCountdownComplete);
    // A board that ended during the countdown keeps the clock still.
    _timerStarted = _timeSinceFinished < 0;
}

// Null once the screen is disposed, as is the swap area.
scene::NodePtr GameScreen::getInputArea() const {
    return _inputAreaComponent ? _inputAreaComponent->inputArea() : nullptr;
}

scene::NodePtr GameScreen::getSwapArea() const {
    return _inputAreaComponent ? _inputAreaComponent->swapArea() : nullptr;
}

controls::BaseSimComponent* GameScreen::getSimComponent(int id) const {
    const auto found = _simComponents.find(id);
    return found == _simComponents.end() ? nullptr : found->second;
}

controls::sim::SimControl* GameScreen::getSimControl(int id) const {
    controls::BaseSimComponent* component = getSimComponent(id);
    return component ? &component->simControl() : nullptr;
}

void GameScreen::addComponentChild(int zOrder, const scene::NodePtr& child) {
    // The layer is recorded before the child is added, so that the sort below already finds it.
    // The pointer serves only as a key and owns nothing.
    _childZOrder[child.get()] = zOrder;
    janitor().addChild(*this, child);
    sortChildren([this](const scene::Node& a, const scene::Node& b) { return zOrderOf(a) < zOrderOf(b); });
}

int GameScreen::zOrderOf(const scene::Node& child) const {
    const auto found = _childZOrder.find(&child);
    // Children that did not come through addComponentChild count as layer 0.
    return found == _childZOrder.end() ? 0 : found->second;
}

// A pause stops the clock, the race scheduler and the components together. The clock moves before
// the hooks run, so components read the new time().
void GameScreen::update(double deltaTime) {
    if (_isPaused || disposed()) {
        return;
    }
    if (_timerStarted) {
        _time = std::max(_time - deltaTime, 0.0);
    }
    _gameJuggler->advance(deltaTime);
    // A call that the scheduler just ran may have disposed the screen.
    if (disposed()) {
        return;
    }
    if (_timeSinceFinished >= 0) {
        _timeSinceFinished += deltaTime;
    }
    forEach(&controls::GameScreenComponent::update, deltaTime);
}

// The hooks run before the drawing, so what they change shows in the same frame.
void GameScreen::render(scene::Painter& painter) {
    forEach(&controls::GameScreenComponent::onRender);
    AnimatableScreen::render(painter);
}

void GameScreen::onLoaderInitialized() {
    forEach(&controls::GameScreenComponent::onLoaderInitialized);
    // Until this request, simTexturePage() is empty and optionsPlateRoom answers with the whole
    // stage.
    _simTexturePage = requestPage(app::Config::at("textures.sim").text());
}

void GameScreen::onLoadComplete() {
    forEach(&controls::GameScreenComponent::onLoadComplete);
}

void GameScreen::onShow() {
    // Touches wait for the countdown.
    setTouchable(false);
}

void GameScreen::onHide() {
    forEach(&controls::GameScreenComponent::onGameScreenHide);
}

// The screen's own entrance ends at once; the pieces slide in later, when animateComponentsIn is
// called.
void GameScreen::doAnimateIn() {
    forEach(&controls::GameScreenComponent::onGameScreenAnimateIn);
    dispatchEvent(GAME_SCREEN_LOADED);
    animationFinished();
}

void GameScreen::doAnimateOut() {
    forEach(&controls::GameScreenComponent::onGameScreenAnimateOut);
    // The components get this long for their exits before the screen reports that it is done.
    delayCall(gameTiming("hideDelay"), [this] { animationFinished(); });
}

} // namespace views

namespace views {

// The three atlas getters also work after dispose, when the texture component is gone: they then
// give null or an empty map.
GameScreen::AtlasPtr GameScreen::getLargeCharacterTextureAtlas(int playerId) const {
    return _characterTextureComponent ? _characterTextureComponent->getLargeTextureAtlas(playerId) : nullptr;
}

GameScreen::AtlasPtr GameScreen::getSmallCharacterTextureAtlas(int playerId) const {
    return _characterTextureComponent ? _characterTextureComponent->getSmallTextureAtlas(playerId) : nullptr;
}

std::map<int, GameScreen::AtlasPtr> GameScreen::getSmallCharacterTextureAtlases() const {
    return _characterTextureComponent ? _characterTextureComponent->getSmallTextureAtlases()
                                      : std::map<int, AtlasPtr>{};
}

} // namespace views
