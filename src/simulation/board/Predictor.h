#pragma once

#include "simulation/Prediction.h"

#include <array>

namespace simulation {

class Board;
struct SimConfig;

/// The shots that are only imagined: the aim lines that views draw, and the AI's trial shots.
class Predictor {
public:
    enum AimLine { PREDICTION_CANNON_AIM, PREDICTION_CANNON_TARGET, PREDICTION_INPUT_AIM, AIM_LINE_COUNT };

    Predictor(const SimConfig& config, Board& board);

    void reset();
    /// Forgets what a tick with these `ChangeMask` bits has made stale.
    void invalidate(int changes);

    const Prediction& aimLine(AimLine line, double angle);
    const Prediction& predictTrial(double angle);
    /// What `hitter` would do if it flew the latest trial shot.
    void predictTrialResult(Bubble* hitter);

private:
    const SimConfig& _config;
    Board& _board;
    std::array<Prediction, AIM_LINE_COUNT> _aimLines;
    Prediction _trial;
};

} // namespace simulation
