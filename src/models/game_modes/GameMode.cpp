/*
 * Owns the players of a match and passes the screens' commands on to the synchronizer or to the
 * players' boards. Derived modes hook in just before the synchronizer is initialized or made
 * ready. Time reaches the synchronizer only while no pause is held.
 */
#include "models/game_modes/GameMode.h"

#include "app/Publisher.h"
#include "foundation/util/Numbers.h"
#include "models/synchronizers/Synchronizer.h"
#include "models/user_profile/MultiplayerModule.h"
#include "models/user_profile/UserProfile.h"

#include <algorithm>

namespace models {

GameMode::GameMode(int nPlayers, std::unique_ptr<Synchronizer> synchronizer, const ModeServices& services)
    : _services(services), _synchronizer(std::move(synchronizer)) {
    for (int seat = 0; seat < nPlayers; ++seat) {
        _players.push_back(std::make_unique<Player>(PID_FIRST + seat, services.simConfig, services.itemDB));
    }
}

// Defined here because the header only declares `Synchronizer`, and its `unique_ptr` needs the
// complete type to delete it.
GameMode::~GameMode() = default;

void GameMode::initializeGame() {
    // The hook fills in each player's setup, so it has to run before the synchronizer receives the
    // players.
    onInitializeGame();
    _synchronizer->init(_players);
}

void GameMode::setReady() {
    onSetReady();
    _synchronizer->ready();
}

void GameMode::update(double deltaTime) {
    // Time that passes during a pause is dropped, not caught up on later.
    if (!isPaused()) {
        _synchronizer->update(deltaTime);
    }
}

void GameMode::cancelGame() {
    _synchronizer->cancelGame();
}

void GameMode::setPaused(bool paused) {
    // Two pauses and one release leave a count of 1, still paused. The floor of 0 keeps a stray
    // release from cancelling a later pause.
    _pauseCount = std::max(0, _pauseCount + (paused ? 1 : -1));
    app::Publisher::send_p(app::Publisher::MODEL_GAME_PAUSE, isPaused());
}

bool GameMode::isGamePlaying() const {
    return _synchronizer->isGamePlaying();
}

bool GameMode::isGameCancelled() const {
    return _synchronizer->isGameCancelled();
}

void GameMode::enableBubbleSending(bool enable) {
    _synchronizer->enableBubbleSending(enable);
}

void GameMode::forceNextAbility(int playerId, int abilityId) {
    if (Player* player = getPlayer(playerId)) {
        player->sim().forceNextAbility(abilityId);
    }
}

void GameMode::setLoadedBubble(int playerId, const std::string& type) {
    if (Player* player = getPlayer(playerId)) {
        player->sim().setLoadedBubbleType(type);
    }
}

void GameMode::setTimeLeft(double seconds) {
    for (const auto& player : _players) {
        player->sim().setTimeLeft(seconds);
    }
}

Player* GameMode::getPlayer(int id) const {
    // The projection is invoked through the `unique_ptr`, which works only while no element is
    // null.
    const auto found = std::ranges::find(_players, id, &Player::id);
    return found == _players.end() ? nullptr : found->get();
}

void GameMode::seedPlayers(int level) {
    const int seed = drawMatchSeed();
    for (const auto& player : _players) {
        simulation::InitData& setup = player->initData();
        setup.level = level;
        setup.seed = seed;
        // A seed of 100 gives the first three seats 100, 101 and 102. The addition wraps because a
        // drawn seed may lie near the top of the range.
        setup.personalSeed = zintar::util::wrappingAdd(seed, player->id() - PID_FIRST);
    }
}

void GameMode::dress(Player& player) const {
    const auto* module = _services.profile.findModule<MultiplayerModule>();
    // Without the module, even the user falls through to a random look, and no name is set.
    if (player.id() == PID_USER && module) {
        player.setLoadout(module->loadout());
        player.setName(module->name());
        return;
    }
    player.loadout().randomize();
    player.setLoadout(player.loadout());
}

} // namespace models
