/*
 * Puts the pause and game-over checks in front of the subclass hooks. A board must be set before
 * it can be stepped.
 */
#include "models/sim_controllers/SimController.h"

#include "app/Publisher.h"
#include "simulation/Sim.h"

namespace models {

void SimController::setSim(simulation::Sim& sim) {
    _sim = &sim;
    onSetSim();
}

void SimController::doPreSimUpdate(int soFarThisFrame) {
    if (!_paused) {
        onPreSimUpdate(soFarThisFrame);
    }
}

void SimController::doSimUpdate(int soFarThisFrame) {
    if (_paused || _sim->gameOver()) {
        return;
    }
    // The hook runs before publishing, so subscribers see the stepped board with any input the
    // hook has added.
    _sim->update();
    onSimUpdate(soFarThisFrame);
    app::Publisher::send_p(app::Publisher::MODEL_SIM_CHANGED, *_sim);
}

void SimController::doOffTick() {
    if (!_paused) {
        onOffTick();
    }
}

} // namespace models
