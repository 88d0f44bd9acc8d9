/*
 * Runs the aim as a chain of states: fidgets first, then a guess while the search is still going,
 * then the true aim. Each step updates the current state, and when that ends `chooseState` enters
 * the next one or reports that the shot can be fired.
 */
#include "models/ai/Aimer.h"

#include "app/Config.h"
#include "foundation/util/Numbers.h"
#include "models/ai/AIPlayer.h"
#include "simulation/Sim.h"

#include <algorithm>
#include <array>

namespace models {

void Aimer::readConfig() {
    _tuning = AimerTuning::read(app::Config::at("ai.aimer"));
}

void Aimer::nextShot() {
    _state = STATE_NONE;
    if (!seesObviousShot()) {
        // With a limit of 4, skill 0.5 and a draw of 0.9, this is 1.8, rounded to 2 fidgets.
        _fidgets = zintar::util::roundToInt(_player.random() * _tuning.maxFidgets * _player.clumsiness());
    }
    // A perfect player has clumsiness 0 and skips the opening pause.
    if (_player.isPerfect()) {
        chooseState();
    } else {
        setState(STATE_PAUSE);
    }
}

bool Aimer::update(double delta) {
    // `STATE_NONE` is tested first because `current` has no state object for it.
    const bool busy = _state != STATE_NONE && current().update(delta);
    return !busy && chooseState();
}

void Aimer::pushAimEvent(double angle) {
    _player.sim()->pushInputEvent(simulation::AimEvent(*_player.sim(), angle));
}

bool Aimer::chooseState() {
    if (_fidgets > 0) {
        setState(drawFidget());
        --_fidgets;
        return false;
    }
    if (stateIs(STATE_TRUE_AIM)) {
        return _player.sim()->readyToFire();
    }
    if (_player.shotPredictor().done()) {
        setState(STATE_TRUE_AIM);
    } else if (!stateIs(STATE_GUESS_AIM)) {
        setState(STATE_GUESS_AIM);
    }
    return false;
}

void Aimer::setState(State state) {
    _state = state;
    current().enter();
}

AimerState& Aimer::current() {
    // The order must match the values of `State`, which index this array.
    const std::array<AimerState*, 5> states{&_scan, &_guessAim, &_trueAim, &_falseAim, &_pause};
    return *states[_state];
}

Aimer::State Aimer::drawFidget() const {
    // With weights 2, 1 and 1, a random 0.6 gives 2.4 and so a pause, and 0.9 gives 3.6, a false
    // aim.
    const double draw = _player.random() * (_tuning.scanChance + _tuning.pauseChance + _tuning.falseAimChance);
    if (draw <= _tuning.scanChance) {
        return STATE_SCAN;
    }
    return draw <= _tuning.scanChance + _tuning.pauseChance ? STATE_PAUSE : STATE_FALSE_AIM;
}

bool Aimer::seesObviousShot() const {
    return std::ranges::any_of(_player.shotPredictor().knownResults(), [this](const PredictionResult& shot) {
        // One and the same shot must pass both thresholds.
        return shot.ease > _tuning.fidgetEaseThreshold && shot.score > _tuning.fidgetScoreThreshold;
    });
}

} // namespace models
