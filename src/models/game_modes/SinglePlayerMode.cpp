/*
 * Sets up a local race on a fixed level, where each rival has the same rating and the same
 * abilities as the user. Here the requested number of players is the size of the race itself.
 */
#include "models/game_modes/SinglePlayerMode.h"

#include "models/NameGenerator.h"
#include "models/synchronizers/SinglePlayerSynchronizer.h"

namespace models {
namespace {

constexpr int LEVEL = 0;
constexpr int RIVAL_RATING = 2048;

} // namespace

SinglePlayerMode::SinglePlayerMode(const ModeServices& services, int nPlayers)
    : GameMode(nPlayers, std::make_unique<SinglePlayerSynchronizer>(services.simConfig.deltaTime()), services) {}

void SinglePlayerMode::onInitializeGame() {
    seedPlayers(LEVEL);
    for (const auto& player : players()) {
        player->initData().abilities = {1, 2, 3, 4, 5, 6, 7, 8};
        dress(*player);
        if (player->id() != PID_USER) {
            player->setEloRating(RIVAL_RATING);
            // Follows dress, because the name is made from the finished loadout.
            player->setName(NameGenerator::generateNameFromLoadout(player->loadout()));
        }
    }
}

} // namespace models
