/*
 * Turns the user's input notifications into events on the board. Without queue mode they pass
 * straight through; with it, a fire request sets a flag that is checked after each board step, and
 * the newest aim is held back until that shot has gone.
 */
#include "models/sim_controllers/UserController.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "simulation/Sim.h"

namespace models {

using app::Publisher;

UserController::UserController() : _queueFireMode(app::Config::at("sim_ui.cannon.queue_fire_mode").boolean(false)) {
    janitor().subscribe(Publisher::MODEL_SIM_RESET, this, &UserController::onSimReset);
    janitor().subscribe(Publisher::MODEL_INT_INPUT_SWAP, this, &UserController::onSwap);
    janitor().subscribe(Publisher::MODEL_INT_INPUT_FIRE, this, &UserController::onFire);
    janitor().subscribe(Publisher::MODEL_INT_INPUT_AIM, this, &UserController::onAim);
}

void UserController::onSetSim() {
    _fireQueued = false;
    _heldAim.reset();
}

void UserController::onSimUpdate(int /*soFarThisFrame*/) {
    if (_fireQueued && sim()->cannon().readyToFire()) {
        // The shot goes first and the held aim after it, so an aim made while waiting applies to
        // what follows and not to this shot.
        pushFire();
        _fireQueued = false;
        pushHeldAim();
    }
}

void UserController::onSimReset(const simulation::Sim& board) {
    if (&board == sim()) {
        onSetSim();
    }
}

void UserController::onSwap() {
    if (!sim()->hasSwapEvent()) {
        sim()->pushInputEvent(simulation::SwapEvent());
    }
}

void UserController::onFire() {
    if (sim()->currentTick() < 0) {
        return;
    }
    if (!_queueFireMode) {
        pushFire();
        return;
    }
    // This matters when a shot is already queued: asking again releases the latest held aim for
    // it, and there is still just one shot waiting.
    pushHeldAim();
    _fireQueued = true;
}

void UserController::onAim(double angle) {
    _heldAim = angle;
    // A queued shot must leave at the angle it was asked for, so later aims wait behind it.
    if (!_fireQueued) {
        pushHeldAim();
    }
}

void UserController::pushFire() {
    if (!sim()->pushInputEvent(simulation::FireEvent())) {
        Publisher::send_p(Publisher::MODEL_SIM_FIRE_PROHIBITED, *sim());
    }
}

void UserController::pushHeldAim() {
    // Taking the value empties the slot, so an aim is sent once. Of 0.2 and then 0.5 held behind a
    // shot, only 0.5 is sent.
    if (const auto angle = std::exchange(_heldAim, std::nullopt)) {
        sim()->pushInputEvent(simulation::AimEvent(*sim(), *angle));
    }
}

} // namespace models
