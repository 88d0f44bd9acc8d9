/*
 * Maps a rating to a skill by linear interpolation between the nearest anchors below and above it.
 * The anchors come from the configuration on each call unless the caller passes them in, and they
 * may stand in any order.
 */
#include "models/ai/AIEloSkillCalculator.h"

#include "app/Config.h"
#include "models/ai/AITuning.h"
#include "platform/Host.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace models {
namespace {

constexpr int HIGHEST_INT = std::numeric_limits<int>::max();
constexpr int TRACED_RATINGS = 3000;

std::vector<SkillPair> readRatings(const zintar::config::ConfigNode& block) {
    std::vector<SkillPair> ratings;
    for (const auto& pair : block["ratings"].items()) {
        ratings.push_back({pair.at(0).number(), pair.at(1).integer()});
    }
    return ratings;
}

template <class Choose>
int foldAllRatings(int start, Choose choose) {
    for (const auto& [name, block] : app::Config::at("ai.tuning").members()) {
        for (const SkillPair& pair : readRatings(block)) {
            start = choose(start, pair.eloRating);
        }
    }
    return start;
}

} // namespace

double AIEloSkillCalculator::getAISkill(int eloRating) {
    return getAISkill(eloRating, readRatings(aiTuningBlock()));
}

double AIEloSkillCalculator::getAISkill(int eloRating, std::span<const SkillPair> ratings) {
    SkillPair lower;
    // This far-off anchor stands in when no real one lies above the rating. Even one point past
    // the highest anchor, the interpolated skill is then enormous and is cut to `MAX_SKILL`.
    SkillPair upper{std::numeric_limits<double>::max(), HIGHEST_INT};
    for (const SkillPair& pair : ratings) {
        if (pair.eloRating > lower.eloRating && pair.eloRating <= eloRating) {
            lower = pair;
        }
        if (pair.eloRating > eloRating && pair.eloRating < upper.eloRating) {
            upper = pair;
        }
    }
    // With anchors 0.2 at 1000 and 0.6 at 2000, a rating of 1500 has share 0.5 and skill 0.4. A
    // rating at or below the lower anchor takes share 0, which also covers negative ratings.
    const double share =
        eloRating > lower.eloRating ? (eloRating - lower.eloRating) / double(upper.eloRating - lower.eloRating) : 0;
    const double skill = lower.aiSkill + (upper.aiSkill - lower.aiSkill) * share;
    return skill >= 1 ? MAX_SKILL : std::max(skill, 0.0);
}

int AIEloSkillCalculator::getMinEloRating() {
    // Without a single anchor this returns the largest int, and `getMaxEloRating` returns 0.
    return foldAllRatings(HIGHEST_INT, std::ranges::min);
}

int AIEloSkillCalculator::getMaxEloRating() {
    return foldAllRatings(0, std::ranges::max);
}

void AIEloSkillCalculator::test() {
    // Read once, not again for each traced rating.
    const std::vector<SkillPair> ratings = readRatings(aiTuningBlock());
    for (int rating = 0; rating < TRACED_RATINGS; ++rating) {
        platform::host().console().trace(fmt::format("{} {:.3f}", rating, getAISkill(rating, ratings)));
    }
}

} // namespace models
