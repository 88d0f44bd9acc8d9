/*
 * Caches predicted shot paths: aim lines are reused until their direction or the board changes,
 * while a trial is traced anew on each request. predictTrialResult() adds the outcome to the
 * latest trial, so it must follow predictTrial() with the grid unchanged in between.
 */
#include "simulation/board/Predictor.h"

#include "simulation/Cannon.h"
#include "simulation/board/Board.h"
#include "simulation/board/CollisionAnalysis.h"
#include "simulation/board/ShotTracer.h"
#include "simulation/game_events/TickReport.h"

namespace simulation {

Predictor::Predictor(const SimConfig& config, Board& board) : _config(config), _board(board) {
    _trial.input.logPath = false;
}

void Predictor::reset() {
    invalidate(ChangeMask::GRID_CHANGED);
}

void Predictor::invalidate(int changes) {
    if (changes == 0) {
        return;
    }
    // An output that is not valid has been cleared already: every prediction ends valid.
    for (Prediction& line : _aimLines) {
        if (line.output.valid) {
            line.output.clear();
        }
    }
    // Trials depend on the grid alone here, so other changes clear just the aim lines.
    if ((changes & ChangeMask::GRID_CHANGED) != 0 && _trial.output.valid) {
        _trial.output.clear();
    }
}

const Prediction& Predictor::aimLine(AimLine line, double angle) {
    Prediction& prediction = _aimLines[line];
    const SimVector dir = Cannon::getAimVector(angle);
    if (!prediction.output.valid || prediction.input.dir != dir) {
        prediction.input.dir = dir;
        predictPath(prediction, _config, _board.grid());
    }
    return prediction;
}

const Prediction& Predictor::predictTrial(double angle) {
    _trial.input.dir = Cannon::getAimVector(angle);
    predictPath(_trial, _config, _board.grid());
    return _trial;
}

void Predictor::predictTrialResult(Bubble* hitter) {
    PredictionOutput& trial = _trial.output;
    // Without a hitter or a cell to land in, the trial gets empty results instead of keeping old
    // ones.
    if (hitter == nullptr || !trial.outCell.valid()) {
        trial.setResults({});
        return;
    }
    Bubble* hittee = trial.collisionBubble != nullptr ? _board.grid().at(trial.collisionBubble->gridPos) : nullptr;
    // The explosion depth stays 0, so a trial shows contact explosions but no chain reactions. The
    // analysis overwrites the collision flags of the board's bubbles.
    const Impact impact{
        .cell = trial.outCell, .hitter = *hitter, .hittee = hittee, .destroyed = trial.destroyedBubbles};
    trial.setResults(calculateCollisionResults(impact, _config, _board));
}

} // namespace simulation
