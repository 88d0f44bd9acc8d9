/*
 * Passes the board on to the AI player, whichever of the two is set first, and resets the player
 * together with its board.
 */
#include "models/sim_controllers/AIController.h"

#include "app/Publisher.h"

namespace models {

AIController::AIController(std::unique_ptr<AIPlayer> aiPlayer) : _aiPlayer(std::move(aiPlayer)) {
    janitor().subscribe(app::Publisher::MODEL_SIM_RESET, this, &AIController::onSimReset);
}

void AIController::setPlayer(std::unique_ptr<AIPlayer> aiPlayer) {
    _aiPlayer = std::move(aiPlayer);
    onSetSim();
}

void AIController::onSetSim() {
    if (_aiPlayer && sim()) {
        _aiPlayer->setSim(*sim());
    }
}

void AIController::onSimReset(const simulation::Sim& board) {
    // Resets of other boards arrive here too, so the address is compared before the AI is touched.
    if (_aiPlayer && &board == sim()) {
        _aiPlayer->reset();
    }
}

} // namespace models
