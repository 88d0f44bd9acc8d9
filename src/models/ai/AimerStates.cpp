/*
 * Works out where a rival aims between shots, how long it hesitates and when each activity ends.
 * `enter` clears the delay and lets the state prepare; `update` then runs any delay down before it
 * hands control to `onUpdate`. The aiming states share one routine and differ mainly in where
 * their target comes from. The turning itself is left to a `GradualAimer`.
 */
#include "models/ai/AimerStates.h"

#include "foundation/util/Numbers.h"
#include "models/ai/AIPlayer.h"
#include "simulation/Sim.h"

#include <algorithm>

namespace models {

const AIPlayer& AimerState::player() const {
    return _aimer.player();
}

const AimerTuning& AimerState::tuning() const {
    return _aimer.tuning();
}

void AimerState::enter() {
    _delay = 0;
    onEnter();
}

bool AimerState::update(double delta) {
    // A delay of 0 turns negative on the first tick with a positive delta, so `onUpdate` runs in
    // that same tick.
    if (_delay >= 0) {
        _delay -= delta;
    }
    return _delay >= 0 || onUpdate(delta);
}

void PauseState::onEnter() {
    delay(tuning().maxPause * player().clumsiness() * player().random());
}

void ScanState::onEnter() {
    const double position = player().sim()->cannon().position();
    const double farEnd = position > 0 ? tuning().minScanAimAngle : tuning().maxScanAimAngle;
    const double halfWay = (farEnd - position) / 2;
    // From 0.4 towards a far end of -1, `halfWay` is -0.7, and a draw of 0.5 gives 0.4 - 1.05 =
    // -0.65.
    _gradualAimer.startAim(position + (halfWay + halfWay * player().random()));
    _done = false;
}

bool ScanState::onUpdate(double delta) {
    if (!_gradualAimer.update(delta)) {
        return true;
    }
    if (_done) {
        return false;
    }
    if (player().sim()->cannon().readyToFire()) {
        delay(tuning().maxPostScanPause * player().clumsiness() * player().random());
        _done = true;
    }
    return true;
}

void AimState::onEnter() {
    const PredictionResult target = chooseTarget();
    _aimTarget = target.angle;
    _aimEase = target.ease;

    const double clumsiness = player().clumsiness();
    const double spread = (tuning().maxAimSegments - 1) * clumsiness;
    // `drawDoubt` reads `_aimEase`, so the target must be chosen first. A spread of 3 and a doubt
    // of 0.4 give 1 + round(1.2) = 2 segments.
    _aimSegments = 1 + zintar::util::roundToInt(drawDoubt() * spread);
    _thisShotInaccuracy =
        drawOffset(clumsiness * (tuning().aimBaseInaccuracy + tuning().aimBankInaccuracy * target.banks));
    _gradualAimer.clearAim();
}

bool AimState::onUpdate(double delta) {
    if (!_gradualAimer.update(delta) || !player().sim()->cannon().readyToFire()) {
        return true;
    }
    if (_aimSegments == 0) {
        return false;
    }
    startSegment(delta);
    return true;
}

void AimState::startSegment(double delta) {
    const bool isLast = --_aimSegments == 0;
    // With three segments and a step of 0.1, the windows are 0.2 and 0.1 wide, and the last
    // segment goes for the target itself.
    const double point = isLast ? _aimTarget : _aimTarget + drawOffset(tuning().aimAdjustStep * _aimSegments);
    _gradualAimer.startAim(point + _thisShotInaccuracy);
    _gradualAimer.update(delta);
    delay(drawDoubt() * tuning().maxSegmentPause * (isLast ? player().clumsiness() : 1));
}

double AimState::drawDoubt() const {
    const double draw = player().random();
    const double confidence = _aimEase * tuning().aimEaseDivisor;
    // At a confidence of 0.8, a draw of 0.2 becomes 0.25 and one of 0.9 becomes 1. A confidence of
    // 0 takes the second branch, so nothing is divided by it.
    return draw < confidence ? draw / confidence : 1;
}

double AimState::drawOffset(double width) const {
    return player().random() * width - width / 2;
}

PredictionResult GuessAimState::chooseTarget() const {
    return player().shotPredictor().prevResults().best();
}

// The end of the search cuts the guess short even in mid-turn, though a running delay has to
// expire first.
bool GuessAimState::onUpdate(double delta) {
    return !player().shotPredictor().done() && AimState::onUpdate(delta);
}

PredictionResult TrueAimState::chooseTarget() const {
    return player().shotPredictor().results().best();
}

PredictionResult FalseAimState::chooseTarget() const {
    const ResultList& list = player().shotPredictor().knownResults();
    const auto isElsewhere = [&](const PredictionResult& entry) { return entry.chainHash != list.best().chainHash; };
    const auto count = std::ranges::count_if(list, isElsewhere);
    if (count == 0) {
        return {};
    }
    // With three candidates, a draw of 0.5 gives 1: the first match is skipped and the second
    // chosen.
    auto toSkip = static_cast<int>(player().random() * count);
    const auto chosen =
        std::ranges::find_if(list, [&](const auto& entry) { return isElsewhere(entry) && toSkip-- == 0; });
    return chosen->valid ? *chosen : PredictionResult{};
}

} // namespace models
