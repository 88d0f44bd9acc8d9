/*
 * Sets up a network race on a fixed level, with the same abilities for each player. The requested
 * number of players goes to the synchronizer, while the mode itself has SEAT_COUNT seats.
 */
#include "models/game_modes/NetworkMode.h"

#include "foundation/util/Error.h"
#include "models/synchronizers/NetworkSynchronizer.h"

namespace models {
namespace {

constexpr int LEVEL = 0;
const std::vector<int> ABILITIES = {1, 2, 3, 4, 5, 6, 7, 8, 9};

} // namespace

NetworkMode::NetworkMode(const ModeServices& services, int nPlayers)
    : GameMode(SEAT_COUNT, std::make_unique<NetworkSynchronizer>(services.simConfig.deltaTime(), nPlayers), services) {}

NetworkSynchronizer& NetworkMode::networkSynchronizer() const {
    // The cast is unchecked and relies on the constructor, which hands the base class a
    // NetworkSynchronizer.
    return static_cast<NetworkSynchronizer&>(synchronizer());
}

void NetworkMode::onInitializeGame() {
    // Ticks cross the wire in 16 bits, so a longer game could never end in step.
    if (!NetworkSynchronizer::levelFitsTheWire(services().simConfig, LEVEL)) {
        throw zintar::util::Error("Level " + std::to_string(LEVEL) + " is too long for a network race");
    }
    for (const auto& player : players()) {
        player->initData().level = LEVEL;
        player->initData().abilities = ABILITIES;
        dress(*player);
    }
}

} // namespace models
