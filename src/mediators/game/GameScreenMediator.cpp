/*
 * Carries traffic between the model's topics and the race screen. initGame hands over the players
 * and arms a flag; once the shown screen reports that it is ready, one GAME_SCREEN_READY goes out
 * and the race starts. From then on a board change updates the main clock and, where something
 * drawn has changed, the board. Boards can reset before the screen has loaded, so onShow replays
 * the resets and the standings.
 */
#include "mediators/game/GameScreenMediator.h"

#include "mediators/game/PointShootInputMediator.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "simulation/Sim.h"

namespace mediators {

using app::Publisher;
using views::GameScreen;

namespace {

// A board change with none of these bits set leaves the drawing as it is.
constexpr int DRAWING_BITS =
    simulation::Sim::NON_GRID_BUBBLE | simulation::Sim::GRID_CHANGED | simulation::Sim::CANNON_MOVED;

} // namespace

GameScreenMediator::GameScreenMediator(GameScreen& view) : MediatorOf(view) {
    // The view must have the main board's control by the time this mediator is built.
    controls::sim::SimControl& mainSim = *view.getSimControl(GameScreen::MAIN_SIM_ID);
    janitor().addMediator(std::make_shared<PointShootInputMediator>(mainSim, view.getInputArea(), view.getSwapArea()));

    listen(GameScreen::GAME_SCREEN_LOADED, this, &GameScreenMediator::onScreenLoaded);
    listen(GameScreen::GAME_SCREEN_ASSEMBLED, this, &GameScreenMediator::onScreenAssembled);
    listen(GameScreen::GAME_SCREEN_READY, this, &GameScreenMediator::onScreenReady);

    subscribe(Publisher::MODEL_GAME_PAUSE, this, &GameScreenMediator::onPause);
    subscribe(Publisher::MODEL_SIM_RESET, this, &GameScreenMediator::onSimReset);
    subscribe(Publisher::MODEL_SIM_CHANGED, this, &GameScreenMediator::onSimChanged);
    subscribe(Publisher::MODEL_ALL_GAMES_OVER, this, &GameScreenMediator::onAllGamesOver);
    subscribe(Publisher::MODEL_GAME_STATS_CHANGED, this, &GameScreenMediator::onStatsChanged);
}

void GameScreenMediator::initGame() {
    GameScreen::Players players;
    for (const auto& player : models::Models::gameMode().players()) {
        players.push_back(player.get());
    }
    view().initCharacters(players);
    _needToSendReady = true;
}

void GameScreenMediator::animateComponentsIn() {
    view().animateComponentsIn();
}

void GameScreenMediator::onShow() {
    // The screen may have loaded long after the boards were reset: it catches up here.
    for (const auto& player : models::Models::gameMode().players()) {
        onSimReset(player->sim());
    }
    view().onStatsChanged(models::Models::playerStats().list());
}

void GameScreenMediator::onScreenLoaded() {
    Publisher::send(Publisher::GAME_SCREEN_LOADED);
}

void GameScreenMediator::onScreenAssembled() {
    Publisher::send(Publisher::GAME_SCREEN_ASSEMBLED);
}

void GameScreenMediator::onScreenReady() {
    if (_needToSendReady && view().isShown()) {
        // Cleared before sending, so that a ready event raised during the send cannot start the
        // race a second time.
        _needToSendReady = false;
        // The race starts inside this send.
        Publisher::send(Publisher::GAME_SCREEN_READY);
    }
    // Read after the send, so that a pause made while the race starts is picked up too.
    view().setPaused(models::Models::gameMode().isPaused());
}

void GameScreenMediator::onPause(bool paused) {
    view().setPaused(paused);
}

void GameScreenMediator::onSimReset(simulation::Sim& sim) {
    if (sim.id() == GameScreen::MAIN_SIM_ID) {
        view().updateTime(sim.timeLeft());
    }
    // The time above is passed on even before the screen has loaded; the board's reset is dropped
    // then.
    if (view().isLoaded()) {
        view().reset(sim);
    }
}

void GameScreenMediator::onSimChanged(simulation::Sim& sim) {
    if (!view().isLoaded()) {
        return;
    }
    const bool isMain = sim.id() == GameScreen::MAIN_SIM_ID;
    if (isMain) {
        // Comes before the mask test, so the clock moves even when nothing on the board has to be
        // redrawn.
        view().updateTime(sim.timeLeft());
    }
    if ((sim.changedMask() & DRAWING_BITS) == 0) {
        return;
    }
    if (isMain && sim.gameOver()) {
        view().onMainSimGameOver();
    }
    view().syncSim(sim);
}

void GameScreenMediator::onAllGamesOver() {
    view().onAllGamesOver();
}

void GameScreenMediator::onStatsChanged(const app::Standings& standings) {
    view().onStatsChanged(standings);
}

} // namespace mediators
