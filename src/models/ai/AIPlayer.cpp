/*
 * Drives one board by letting the aimer move each new tick and firing when it reports that it is
 * ready. The shot predictor searches for targets, and both start over after each shot.
 */
#include "models/ai/AIPlayer.h"

#include "platform/Host.h"
#include "simulation/Sim.h"

#include <algorithm>

namespace models {

AIPlayer::AIPlayer(double skill, zintar::tasks::TaskQueue& taskQueue)
    : _skill(skill), _shotPredictor(*this, taskQueue) {
    readConfig(true);
}

void AIPlayer::readConfig(bool fullSync, std::string_view platformOverride) {
    if (fullSync) {
        _shotPredictor.readConfig(aiTuningBlock(platformOverride));
        _aimer.readConfig();
    }
    reset(fullSync);
}

void AIPlayer::reset(bool fullReset) {
    _lastUpdate = 0;
    if (!fullReset) {
        return;
    }
    _shotPredictor.reset();
    _aimer.nextShot();
    // Without a board there is nothing to search; `setSim` resets again once there is one.
    if (_sim) {
        _shotPredictor.nextShot();
    }
}

void AIPlayer::setSim(simulation::Sim& sim) {
    _sim = &sim;
    reset(true);
}

void AIPlayer::setSkill(double skill) {
    _skill = skill;
    reset(true);
}

void AIPlayer::update() {
    if (!_sim || _sim->currentTick() == _lastUpdate) {
        return;
    }
    const int tick = _sim->currentTick();
    // Skipped ticks count in full: from tick 10 to 13 is three steps. If the board's tick has gone
    // back, the step counts as one.
    const double delta = std::max(1, tick - _lastUpdate) * _sim->config().deltaTime();
    if (_sim->grid().getRowCount(0) > 0 && _aimer.update(delta)) {
        fire();
    }
    // Moves on even while row 0 is empty, so no waiting time builds up for the aimer.
    _lastUpdate = tick;
}

double AIPlayer::random() const {
    return platform::random();
}

void AIPlayer::fire() {
    _sim->pushInputEvent(simulation::FireEvent());
    // The predictor goes first, because the aimer looks at its known results when it draws
    // fidgets.
    _shotPredictor.nextShot();
    _aimer.nextShot();
}

} // namespace models
