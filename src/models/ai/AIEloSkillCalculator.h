#pragma once

#include <span>

namespace models {

/// One anchor of the table that turns ratings into skills.
struct SkillPair {
    double aiSkill = 0;
    int eloRating = 0;
};

/// Turns a player's rating into an AI's skill, by the `ratings` of `ai.tuning`.
class AIEloSkillCalculator {
public:
    /// Just short of 1, so that a rated AI always keeps a trace of the human.
    static constexpr double MAX_SKILL = 0.999;

    static double getAISkill(int eloRating);
    /// Interpolates, starting from skill 0 at rating 0. Above the highest anchor the skill is `MAX_SKILL`.
    static double getAISkill(int eloRating, std::span<const SkillPair> ratings);
    /// Over every block of `ai.tuning`, not only the one in use.
    static int getMinEloRating();
    static int getMaxEloRating();
    /// Prints the whole curve to the console.
    static void test();
};

} // namespace models
