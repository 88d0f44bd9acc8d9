#pragma once

#include "simulation/Prediction.h"

namespace models {

/// One candidate shot: where it lands, what it does there, and what that is worth.
struct PredictionResult : simulation::ShotOutcome {
    bool valid = false;
    double angle = 0;
    double score = 0;
    /// The share of the fan, in percent, that leads to the same outcome, less for every bounce.
    double ease = 0;
    /// The id of the bubble that stops the shot, -1 for the ceiling.
    int collisionBubble = -1;
    int row = 0;
    int col = 0;
    int destroyed = 0;
    bool destroyedAbility = false;
    bool hitSendBubble = false;
    int banks = 0;
    /// Where the last straight stretch of the flight begins.
    simulation::SimVector pos;

    void setOutcome(const ShotOutcome& outcome) { static_cast<ShotOutcome&>(*this) = outcome; }
    bool landsLike(const PredictionResult& other) const {
        return row == other.row && col == other.col && banks == other.banks;
    }
    /// Valid before invalid, then the higher score.
    bool ranksBefore(const PredictionResult& other) const { return valid && (!other.valid || score > other.score); }
};

} // namespace models
