#pragma once

namespace models {

struct PredictionResult;
struct ScoreWeights;

/// What a shot's worth depends on, apart from its own outcome.
struct ShotCircumstances {
    int cols = 0;
    int maxRows = 0;
    double cannonPosition = 0;
    double turnSpeed = 1;
    double skill = 1;
    /// A fresh draw from [0, 1).
    double whim = 0;
};

double scoreShot(const PredictionResult& shot, const ScoreWeights& weights, const ShotCircumstances& now);

} // namespace models
