/*
 * Turns nodes of the `ai` configuration into plain records, so that the search and the aimer use
 * typed fields instead of looking up keys. The caller picks a node, for tuning through
 * `aiTuningBlock`, and hands it to the matching `read`. Counts, speeds and the speed variance are
 * checked against a range on the way; the other numbers get no range check here.
 */
#include "models/ai/AITuning.h"

#include "app/Config.h"
#include "foundation/util/Numbers.h"

#include <numbers>

namespace models {
namespace {

using zintar::config::ConfigNode;

/// From here on a segment's speed can fall to zero, and the segment never ends.
constexpr double SPEED_VARIANCE_LIMIT = std::numbers::phi - 1;

int readCount(const ConfigNode& node) {
    // Zero would leave nothing to work with: the number of angles is ticks times angles per tick,
    // so 30 and 4 make 120, but a 0 in either makes an empty fan.
    if (node.integer() < 1) {
        node.fail("must be at least 1");
    }
    return node.integer();
}

double readSpeed(const ConfigNode& node) {
    if (node.number() <= 0) {
        node.fail("must be above 0");
    }
    return node.number();
}

double readVariance(const ConfigNode& node) {
    // The limit is about 0.61803, slightly above the rounded figure in the message, so 0.618
    // passes and 0.619 is refused.
    if (node.number() < 0 || node.number() >= SPEED_VARIANCE_LIMIT) {
        node.fail("must be at least 0 and below 0.618");
    }
    return node.number();
}

} // namespace

ConfigNode aiTuningBlock(std::string_view platform) {
    // A name passed in wins over the platform in use.
    const std::string name = platform.empty() ? app::Config::getPlatform().value_or("") : std::string(platform);
    return app::Config::at("ai.tuning").member(name).required();
}

SearchTuning SearchTuning::read(const ConfigNode& block) {
    // Designated initialisers must follow the order of the fields in the struct. A field left out
    // here compiles and quietly keeps its default, so a new setting needs a line in both places.
    return {
        .predictionTicks = readCount(block["prediction_ticks"]),
        .predictionsPerTick = readCount(block["predictions_per_tick"]),
        .shotMemory = readCount(block["shot_memory"]),
        .minAngle = zintar::util::toRadians(block["min_angle"].number()),
        .maxAngle = zintar::util::toRadians(block["max_angle"].number()),
    };
}

SearchBudget SearchBudget::read(const ConfigNode& block) {
    // Stays in milliseconds, unlike the times of the aimer.
    return {.simTick = block["task_time_sim_tick"].number(), .offTick = block["task_time_off_tick"].number()};
}

// The three chances are relative weights and need not add up to 1, since `Aimer::drawFidget`
// scales its draw by their sum: 2, 1 and 1 make a scan half of all fidgets.
AimerTuning AimerTuning::read(const ConfigNode& aimer) {
    // This nested block holds the limits that depend on skill. The aimer scales `max_fidgets` by
    // clumsiness, for example, so a limit of 8 leaves at most 2 at skill 0.75.
    const ConfigNode skill = aimer["skill"];
    // The scan angles are taken as they stand, without the `toRadians` that the search angles go
    // through.
    return {
        .scanChance = aimer["scan_chance"].number(),
        .pauseChance = aimer["pause_chance"].number(),
        .falseAimChance = aimer["false_aim_chance"].number(),
        .maxFidgets = skill["max_fidgets"].integer(),
        .fidgetEaseThreshold = skill["fidget_ease_threshold"].number(),
        .fidgetScoreThreshold = skill["fidget_score_threshold"].number(),
        .maxPause = skill["max_pause"].number(),
        .minScanAimAngle = aimer["min_scan_aim_angle"].number(),
        .maxScanAimAngle = aimer["max_scan_aim_angle"].number(),
        .maxPostScanPause = aimer["max_post_scan_pause"].number(),
        .maxAimSegments = readCount(skill["max_aim_segments"]),
        .maxSegmentPause = skill["max_segment_pause"].number(),
        .aimAdjustStep = aimer["aim_adjust_step"].number(),
        .aimEaseDivisor = aimer["aim_ease_divisor"].number(),
        .aimBaseInaccuracy = skill["aim_base_inaccuracy"].number(),
        .aimBankInaccuracy = skill["aim_bank_inaccuracy"].number(),
        .minSpeed = readSpeed(skill["min_speed"]),
        .maxSpeed = readSpeed(skill["max_speed"]),
        .speedVariance = readVariance(skill["speed_variance"]),
    };
}

ScoreWeights ScoreWeights::read(const ConfigNode& weights) {
    // The end-game fields are not set here and keep their defaults. No weight is limited to a
    // range, so 0 or a negative number is taken as it is.
    return {
        .popped = weights["popped"].number(),
        .dropped = weights["dropped"].number(),
        .destroyed = weights["destroyed"].number(),
        .abilityBubble = weights["ability_bubble"].number(),
        .avoidBlocking = weights["avoid_blocking"].number(),
        .avoidMaxRows = weights["avoid_max_rows"].number(),
        .sendBubble = weights["send_bubble"].number(),
        .centerMass = weights["center_mass"].number(),
        .aimDistance = weights["aim_distance"].number(),
        .avoid1Bank = weights["avoid_1_bank"].number(),
        .avoidMultiBanks = weights["avoid_multi_banks"].number(),
        .lowRow = weights["low_row"].number(),
        .skill = {.ease = weights["skill.ease"].number(),
                  .avoid1Bank = weights["skill.avoid_1_bank"].number(),
                  .avoidMultiBanks = weights["skill.avoid_multi_banks"].number(),
                  .randomness = weights["skill.randomness"].number()},
    };
}

ScoreWeights ScoreWeights::readEndGame(const ConfigNode& weights) {
    // Starts from the full main set, so the end-game node needs those keys too, and a weight added
    // to `read` reaches both phases.
    ScoreWeights result = read(weights);
    result.avoidTop = weights["avoid_top"].number();
    result.edgeSize = weights["edge_size"].number();
    result.avoidEdge = weights["avoid_edge"].number();
    result.middleSize = weights["middle_size"].number();
    result.avoidMiddle = weights["avoid_middle"].number();
    return result;
}

} // namespace models
