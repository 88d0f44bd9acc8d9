/*
 * Runs a single player on its own synchronizer, and gives it abilities 1 to 9 and a look before
 * the match is initialized.
 */
#include "models/game_modes/AITestMode.h"

#include "models/synchronizers/AITestSynchronizer.h"

namespace models {

AITestMode::AITestMode(const ModeServices& services)
    : GameMode(1, std::make_unique<AITestSynchronizer>(services.simConfig.deltaTime()), services) {}

void AITestMode::onInitializeGame() {
    for (const auto& player : players()) {
        player->initData().abilities = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        dress(*player);
    }
}

} // namespace models
