/*
 * Owns the single model root and wires its parts together. The static accessors reach it through
 * instance, which throws while there is none. Construction reads the simulation settings and
 * catalogues, relays the control topics and starts in single player; setGameMode can then replace
 * the mode at any time. Each frame passes through the delta timer to onFrame. The seat setters
 * work on the current mode's synchronizer, so their effect ends with that mode.
 */
#include "models/Models.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "foundation/util/Error.h"
#include "models/game_modes/AITestMode.h"
#include "models/game_modes/LevelTestMode.h"
#include "models/game_modes/NetworkMode.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/game_modes/SinglePlayerMode.h"
#include "models/sim_controllers/AIController.h"
#include "models/sim_controllers/IdleController.h"
#include "models/sim_controllers/UserController.h"
#include "models/synchronizers/Synchronizer.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "models/user_profile/SharedModule.h"

namespace models {
namespace {

using app::Config;
using app::Publisher;
using zintar::util::Error;

std::unique_ptr<Models> root;

std::unique_ptr<simulation::SimConfig> readSimConfig() {
    // A peer's checksum may be a round trip old.
    Config::instance().setNumber("sim.crc_backlog", 2 * Config::at("network.latency").integer() + 1);
    // Must follow the line above, so that the settings parsed here include the new backlog: a
    // latency of 10 gives 2 * 10 + 1 = 21.
    return std::make_unique<simulation::SimConfig>(simulation::SimConfig::fromJSON(Config::at("sim")));
}

using ModeFactory = std::unique_ptr<GameMode> (*)(const ModeServices& services, int nPlayers);

template <class Mode>
std::unique_ptr<GameMode> makeMode(const ModeServices& services, int nPlayers) {
    // Chosen at compile time: a mode whose constructor takes a player count gets it, and for the
    // others `nPlayers` is dropped. A plain `if` would not do, since both calls would then have to
    // compile for every mode.
    if constexpr (std::is_constructible_v<Mode, const ModeServices&, int>) {
        return std::make_unique<Mode>(services, nPlayers);
    } else {
        return std::make_unique<Mode>(services);
    }
}

ModeFactory factoryOf(GameModeId mode) {
    switch (mode) {
    case GM_SINGLEPLAYER:
        return makeMode<SinglePlayerMode>;
    case GM_NETWORK:
        return makeMode<NetworkMode>;
    case GM_AI_TEST:
        return makeMode<AITestMode>;
    case GM_PUZZLE:
        return makeMode<PuzzleMode>;
    case GM_LEVEL_TEST:
        return makeMode<LevelTestMode>;
    default:
        // The enum's values have a gap, so a number cast to GameModeId can end up here.
        throw Error("Unknown game mode: " + std::to_string(mode));
    }
}

template <class Controller>
void ensureController(Synchronizer& synchronizer, int playerId) {
    // A controller of the wanted kind stays in place with its state, so repeating a call changes
    // nothing.
    if (!dynamic_cast<Controller*>(synchronizer.getControllerById(playerId))) {
        synchronizer.setControllerById(playerId, std::make_unique<Controller>());
    }
}

} // namespace

void Models::initialize() {
    shutdown();
    // `root` stays empty until the constructor returns, so nothing that runs during construction
    // may use the static accessors.
    root = std::make_unique<Models>();
}

void Models::shutdown() {
    // reset empties `root` before it deletes the models, so isInitialized already answers false
    // while their destructors run.
    root.reset();
}

bool Models::isInitialized() {
    return root != nullptr;
}

Models& Models::instance() {
    if (!root) {
        throw Error("The models are not initialized");
    }
    return *root;
}

zintar::config::ConfigNode Models::storeData() {
    return Config::at("store");
}

zintar::config::ConfigNode Models::itemData() {
    return Config::at("items");
}

PuzzleMode& Models::puzzleMode() {
    // The test is on the mode object's type, not on `_gameModeId`.
    auto* mode = dynamic_cast<PuzzleMode*>(&gameMode());
    if (!mode) {
        throw Error("The current game mode is not the puzzle race");
    }
    return *mode;
}

PuzzleModeModule& Models::puzzleModule() {
    return userProfile().getModule<PuzzleModeModule>();
}

SharedModule& Models::sharedModule() {
    return userProfile().getModule<SharedModule>();
}

Models::Models() : _simConfig(readSimConfig()), _deltaTimer([this](double deltaTime) { onFrame(deltaTime); }) {
    _deltaTimer.start();
    // Comes before setGameMode, so that the first mode is built with filled catalogues.
    readCatalogues();
    relayInput();
    setGameMode(GM_SINGLEPLAYER);
}

// Defined here because the unique_ptr members need the complete GameMode and SimConfig to delete
// them. Members go in reverse order of declaration, so the mode is destroyed before the standings,
// profile and catalogues it was given.
Models::~Models() = default;

void Models::setGameMode(GameModeId mode, int nPlayers) {
    // Looked up before the reset, so that an unknown id throws while the current mode is still in
    // place.
    const ModeFactory factory = factoryOf(mode);
    // Without this, the new mode would be built while the old one still existed, both using the
    // same profile and standings.
    _gameMode.reset();
    _gameMode = factory({*_simConfig, _itemDB, _storeItemDB, _puzzleDB, _userProfile, _playerStats}, nPlayers);
    _gameModeId = mode;
}

void Models::setSimUserControlled(int playerId) {
    ensureController<UserController>(_gameMode->synchronizer(), playerId);
}

void Models::setSimUncontrolled(int playerId) {
    ensureController<IdleController>(_gameMode->synchronizer(), playerId);
}

void Models::setSimAIControlled(int playerId, double skill) {
    Synchronizer& synchronizer = _gameMode->synchronizer();
    if (auto* controller = dynamic_cast<AIController*>(synchronizer.getControllerById(playerId))) {
        // A seat that the AI already plays keeps its controller and only changes skill.
        controller->aiPlayer()->setSkill(skill);
    } else {
        synchronizer.setControllerById(playerId, synchronizer.makeAIController(skill));
    }
}

void Models::readCatalogues() {
    _itemDB.readConfig(itemData());
    _storeItemDB.readConfig(storeData());
    _puzzleDB.readConfig(Config::at("puzzle_mode.puzzles"));
    _missionDB.readConfig(Config::at("puzzle_mode.map.missions"));
}

void Models::relayInput() {
    // The relays capture nothing and go out on the bus, so they need no renewal when the mode
    // changes.
    _janitor.subscribe(Publisher::GAME_CONTROLS_SWAP, [] { Publisher::send(Publisher::MODEL_INT_INPUT_SWAP); });
    _janitor.subscribe(Publisher::GAME_CONTROLS_FIRE, [] { Publisher::send(Publisher::MODEL_INT_INPUT_FIRE); });
    _janitor.subscribe(Publisher::GAME_CONTROLS_AIM,
                       [](double angle) { Publisher::send_p(Publisher::MODEL_INT_INPUT_AIM, angle); });
}

void Models::onFrame(double deltaTime) {
    // The match runs first, so that the user's update sees this frame's changes rather than the
    // last one's.
    _gameMode->update(deltaTime);
    _user.update(deltaTime);
}

} // namespace models
