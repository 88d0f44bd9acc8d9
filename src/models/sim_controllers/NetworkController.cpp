/*
 * Buffers a remote peer's input by tick and replays it on the local board. Ticks join at the back
 * as they arrive, and one is taken from the front before a board step; input that breaks the
 * sequence or the limits raises an error.
 */
#include "models/sim_controllers/NetworkController.h"

#include "foundation/util/Error.h"
#include "simulation/Sim.h"

#include <string>

namespace models {

using zintar::util::Error;

NetworkController::NetworkController(int maxWaitingTicks, RefusalPolicy mayRefuseFire)
    : _maxWaitingTicks(maxWaitingTicks), _mayRefuseFire(std::move(mayRefuseFire)) {}

void NetworkController::pushTick(int tick, Events events) {
    const int wanted = _lastSimulatableTick + 1;
    if (tick != wanted) {
        throw Error("Oops Got:" + std::to_string(tick) + " Wanted:" + std::to_string(wanted));
    }
    // Counted before the game-over return, so that ticks dropped for a finished board still keep
    // the sequence going.
    _lastSimulatableTick = tick;
    if (sim() && sim()->gameOver()) {
        return;
    }
    // With a limit of 3, three ticks may wait and a fourth raises the error.
    if (maxSimulatableTicks() >= _maxWaitingTicks) {
        throw Error("Malformed message!");
    }
    _ticks.push_back(std::move(events));
}

void NetworkController::onPreSimUpdate(int /*soFarThisFrame*/) {
    simulation::Sim& board = *sim();
    if (board.gameOver() || _ticks.empty()) {
        return;
    }
    const Events events = std::move(_ticks.front());
    _ticks.pop_front();
    for (const simulation::InputEvent& event : events) {
        // An event must carry the very tick that is about to run.
        if (simulation::tickOf(event) != board.nextTick()) {
            throw Error("Oops");
        }
        // Only a fire can be refused once stamped. An honest peer causes that only where the boards may differ.
        if (!board.pushInputEvent(event) && !_mayRefuseFire()) {
            throw Error("Malformed message!");
        }
    }
}

} // namespace models
