/*
 * Drives a match through its states and through each tick. init empties the seats, fills them
 * again and hands over to onInit; subclasses then move the state on with syncComplete and
 * startGame. Within a tick the controllers step first, then bubbles are routed, the end of the
 * race is checked, the AI searches, and the subclass hook comes last. State changes go through
 * setState, which tells the listeners.
 */
#include "models/synchronizers/Synchronizer.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "models/Player.h"
#include "models/sim_controllers/AIController.h"
#include "platform/Host.h"

#include <algorithm>
#include <limits>

namespace models {
namespace {

using app::Publisher;

// STATE_PRE_INIT and STATE_READY have no topic, so setState enters them silently.
const app::Topic<>* topicOf(Synchronizer::State state) {
    switch (state) {
    case Synchronizer::STATE_SYNC:
        return &Publisher::MODEL_GAME_INIT;
    case Synchronizer::STATE_READY_WAIT:
        return &Publisher::MODEL_GAME_SYNC_COMPLETE;
    case Synchronizer::STATE_PLAYING:
        return &Publisher::MODEL_GAME_START;
    case Synchronizer::STATE_GAME_OVER:
        return &Publisher::MODEL_ALL_GAMES_OVER;
    case Synchronizer::STATE_CANCELLED:
        return &Publisher::MODEL_GAME_CANCELLED;
    default:
        return nullptr;
    }
}

} // namespace

int drawMatchSeed() {
    return static_cast<int>(platform::random() * std::numeric_limits<int>::max());
}

Synchronizer::Synchronizer(int latency)
    : _latency(latency),
      _searchBudget(SearchBudget::read(aiTuningBlock())),
      _bubbleSender(latency, app::Config::at("send_spread").required().integers()) {}

Synchronizer::~Synchronizer() = default;

void Synchronizer::init(std::span<const std::unique_ptr<Player>> players) {
    clear();
    setState(STATE_PRE_INIT);
    // An end tick left from the last match could be lower than any in this one, and would then
    // keep the race from being ended.
    _endGameTick.reset();
    _bubbleSender.reset();
    for (const auto& player : players) {
        _players.push_back(player.get());
        // An empty place for each seat, which setController needs to find.
        _controllers.emplace_back();
        _bubbleSender.addSim(player->sim());
    }
    _bubbleSender.enable();
    // Set before onInit, which may call syncComplete at once; the other order would throw that
    // progress away.
    setState(STATE_SYNC);
    onInit();
}

void Synchronizer::ready() {
    if (_state == STATE_READY_WAIT) {
        setState(STATE_READY);
        onReady();
    }
}

void Synchronizer::clear() {
    _controllers.clear();
    _players.clear();
    _taskQueue.clear();
}

bool Synchronizer::allGamesOver() const {
    return std::ranges::all_of(_players, [](const Player* player) { return player->sim().gameOver(); });
}

int Synchronizer::getPlayerIndex(int playerId) const {
    const auto found = std::ranges::find(_players, playerId, &Player::id);
    return found == _players.end() ? -1 : static_cast<int>(found - _players.begin());
}

void Synchronizer::setController(int seat, std::unique_ptr<SimController> controller) {
    // at() throws for a seat that does not exist, so the plain indexing below stays in range.
    _controllers.at(seat) = std::move(controller);
    if (_controllers[seat]) {
        _controllers[seat]->setSim(_players[seat]->sim());
    }
}

void Synchronizer::setControllerById(int playerId, std::unique_ptr<SimController> controller) {
    if (const int seat = getPlayerIndex(playerId); seat >= 0) {
        setController(seat, std::move(controller));
    }
}

SimController* Synchronizer::getControllerById(int playerId) const {
    const int seat = getPlayerIndex(playerId);
    return seat >= 0 ? getController(seat) : nullptr;
}

std::unique_ptr<SimController> Synchronizer::makeAIController(double skill) {
    return std::make_unique<AIController>(std::make_unique<AIPlayer>(skill, _taskQueue));
}

// By index, because a step publishes, and a listener may change the seats.
template <class Step>
void Synchronizer::forEachController(Step step) {
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (SimController* controller = getController(seat)) {
            step(*controller);
        }
    }
}

void Synchronizer::doPreSimUpdate(int soFarThisFrame) {
    forEachController([=](SimController& controller) { controller.doPreSimUpdate(soFarThisFrame); });
    onPreSimUpdate(soFarThisFrame);
}

void Synchronizer::doSimUpdate(int soFarThisFrame) {
    forEachController([=](SimController& controller) { controller.doSimUpdate(soFarThisFrame); });
    _bubbleSender.update();
    checkEndOfRace();
    // Searches run after all boards have stepped and the end of the race has been checked.
    _taskQueue.run(_searchBudget.simTick);
    onSimUpdate(soFarThisFrame);
}

void Synchronizer::doOffTick() {
    forEachController([](SimController& controller) { controller.doOffTick(); });
    _taskQueue.run(_searchBudget.offTick);
    onOffTick();
}

void Synchronizer::setState(State state) {
    // The new state is in place before anyone is told, so a listener sees it and may change it
    // again. Entering the same state twice publishes once.
    if (std::exchange(_state, state) == state) {
        return;
    }
    if (const app::Topic<>* topic = topicOf(state)) {
        Publisher::send(*topic);
    }
}

void Synchronizer::checkEndOfRace() {
    for (const Player* player : _players) {
        // With a latency of 10, a board that is over at tick 100 ends the others at 111. A board
        // that runs 10 ticks ahead, at 110, still has that tick before it.
        const int candidate = player->sim().currentTick() + _latency + 1;
        // Only an earlier tick replaces the one already set, so an equal one does not push the
        // event again.
        if (player->sim().gameOver() && (!_endGameTick || candidate < *_endGameTick)) {
            endGamesAt(candidate);
        }
    }
    // A match that a listener cancelled during its last tick stays cancelled.
    if (isGamePlaying() && allGamesOver()) {
        setState(STATE_GAME_OVER);
    }
}

void Synchronizer::endGamesAt(int tick) {
    _endGameTick = tick;
    for (Player* player : _players) {
        if (!player->sim().gameOver()) {
            player->sim().pushInputEvent(simulation::EndGameEvent(tick));
        }
    }
}

} // namespace models
