/*
 * Seats the user and the AIs, resets the boards and finishes the set-up within onInit, so that the
 * match waits for nothing but ready; during play, a checksum failure on any board stops it with an
 * error.
 */
#include "models/synchronizers/SinglePlayerSynchronizer.h"

#include "foundation/util/Error.h"
#include "models/Player.h"
#include "models/ai/AIEloSkillCalculator.h"
#include "models/sim_controllers/UserController.h"

namespace models {

void SinglePlayerSynchronizer::onInit() {
    for (int seat = 0; seat < seatCount(); ++seat) {
        Player& player = *players()[seat];
        setController(seat, seat == 0 ? std::make_unique<UserController>()
                                      : makeAIController(AIEloSkillCalculator::getAISkill(player.eloRating())));
        player.resetSim();
    }
    syncComplete();
}

void SinglePlayerSynchronizer::onSimUpdate(int /*soFarThisFrame*/) {
    for (const Player* player : players()) {
        // -1 stands for no failure.
        if (player->sim().crcFailedTick() != -1) {
            throw zintar::util::Error("CRC failed");
        }
    }
}

} // namespace models
