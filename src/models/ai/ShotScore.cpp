/*
 * Reduces a candidate shot to one number, higher being better. The outcome on the board comes
 * first, then adjustments for turning time, banks and position, and last a bias that fades as
 * skill rises. Nothing is stored, so a changed cannon position calls for a new score.
 */
#include "models/ai/ShotScore.h"

#include "models/ai/AITuning.h"
#include "models/ai/PredictionResult.h"

#include <algorithm>
#include <cmath>

namespace models {
namespace {

double outcomeScore(const PredictionResult& shot, const ScoreWeights& weights, int maxRows) {
    // Drops count only in this branch. With weights of 1 and 2, three popped and two dropped make
    // 7.
    if (shot.popped != 0 || shot.destroyed != 0) {
        return shot.popped * weights.popped + shot.dropped * weights.dropped + shot.destroyed * weights.destroyed +
               (shot.destroyedAbility ? weights.abilityBubble : 0);
    }
    return shot.chainSize - shot.unmatchedChainSize * weights.avoidBlocking -
           (shot.row == maxRows ? weights.avoidMaxRows : 0);
}

double bankPenalty(int banks, double forOne, double forEachOfMany) {
    // No banks cost nothing, one costs `forOne`, and three cost 3 * `forEachOfMany`.
    return banks == 1 ? forOne : banks * forEachOfMany;
}

/// Leftovers that are hard to clear: on the ceiling, alone by a wall, or just off the middle.
double endGamePenalty(const PredictionResult& shot, const ScoreWeights& weights, int cols) {
    double penalty = shot.row == 0 ? weights.avoidTop : 0;
    const int fromEdge = std::min(shot.col, cols - shot.col - 1);
    if (shot.chainSize == 1 && fromEdge < weights.edgeSize) {
        // With an edge size of 3, column 1 pays twice the weight and column 3 nothing.
        penalty += (weights.edgeSize - fromEdge) * weights.avoidEdge;
    }
    const double fromMiddle = std::abs(shot.col - cols / 2.0);
    if (fromMiddle < weights.middleSize) {
        // The penalty is 0 at the exact middle and grows outwards until `middleSize` ends it.
        penalty += weights.avoidMiddle * fromMiddle;
    }
    return penalty;
}

/// A novice likes wide, straight shots, and is led astray by whims.
double noviceBias(const PredictionResult& shot, const ScoreWeights::Skill& weights, double whim) {
    return shot.ease * weights.ease - bankPenalty(shot.banks, weights.avoid1Bank, weights.avoidMultiBanks) +
           whim * weights.randomness;
}

} // namespace

double scoreShot(const PredictionResult& shot, const ScoreWeights& weights, const ShotCircumstances& now) {
    double score = outcomeScore(shot, weights, now.maxRows);
    if (shot.hitSendBubble) {
        score += weights.sendBubble;
    }
    if (shot.chainSize >= 2) {
        score += shot.matchingNeighbours * weights.centerMass;
    }
    score -= std::abs(now.cannonPosition - shot.angle) / now.turnSpeed * weights.aimDistance;
    score -= bankPenalty(shot.banks, weights.avoid1Bank, weights.avoidMultiBanks);
    // This applies in either phase of the game; the weights passed in decide how much it matters.
    score -= endGamePenalty(shot, weights, now.cols);
    score += weights.lowRow * shot.row;
    // At skill 1 the bias vanishes, and at 0.75 a quarter remains. It charges for banks a second
    // time, with weights of its own.
    return score + (1 - now.skill) * noviceBias(shot, weights.skill, now.whim);
}

} // namespace models
