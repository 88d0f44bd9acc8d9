#pragma once

#include "foundation/config/ConfigNode.h"

#include <string_view>

// The configuration group `ai`, as plain records. Angles are radians and times are seconds unless noted.
namespace models {

/// The block of `ai.tuning` with that name; by default, the one in use.
zintar::config::ConfigNode aiTuningBlock(std::string_view platform = {});

/// How finely the fan of angles is searched.
struct SearchTuning {
    /// Slices to a search.
    int predictionTicks = 1;
    /// Angles to a slice.
    int predictionsPerTick = 1;
    /// Candidates kept in each list.
    int shotMemory = 1;
    double minAngle = 0;
    double maxAngle = 0;

    int angleCount() const { return predictionTicks * predictionsPerTick; }
    static SearchTuning read(const zintar::config::ConfigNode& block);
};

/// The milliseconds that all the searches of a match may take together.
struct SearchBudget {
    double simTick = 0;
    double offTick = 0;

    static SearchBudget read(const zintar::config::ConfigNode& block);
};

/// How a rival hesitates, fidgets and misses. The limits are those of skill 0.
struct AimerTuning {
    double scanChance = 0;
    double pauseChance = 0;
    double falseAimChance = 0;
    int maxFidgets = 0;
    double fidgetEaseThreshold = 0;
    double fidgetScoreThreshold = 0;
    double maxPause = 0;

    double minScanAimAngle = 0;
    double maxScanAimAngle = 0;
    double maxPostScanPause = 0;

    int maxAimSegments = 1;
    double maxSegmentPause = 0;
    double aimAdjustStep = 0;
    double aimEaseDivisor = 0;
    double aimBaseInaccuracy = 0;
    double aimBankInaccuracy = 0;

    double minSpeed = 0;
    double maxSpeed = 0;
    double speedVariance = 0;

    static AimerTuning read(const zintar::config::ConfigNode& aimer);
};

/// What each property of a shot is worth.
struct ScoreWeights {
    /// Weights that fade as the skill rises.
    struct Skill {
        double ease = 0;
        double avoid1Bank = 0;
        double avoidMultiBanks = 0;
        double randomness = 0;
    };

    double popped = 0;
    double dropped = 0;
    double destroyed = 0;
    double abilityBubble = 0;
    double avoidBlocking = 0;
    double avoidMaxRows = 0;
    double sendBubble = 0;
    double centerMass = 0;
    double aimDistance = 0;
    double avoid1Bank = 0;
    double avoidMultiBanks = 0;
    double lowRow = 0;
    Skill skill;

    // These stay 0 in the weights of the main game.
    double avoidTop = 0;
    double edgeSize = 0;
    double avoidEdge = 0;
    double middleSize = 0;
    double avoidMiddle = 0;

    static ScoreWeights read(const zintar::config::ConfigNode& weights);
    static ScoreWeights readEndGame(const zintar::config::ConfigNode& weights);
};

} // namespace models
