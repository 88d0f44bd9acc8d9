#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/player_stats/PlayerStatsSet.h"
#include "support/models/ModelWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace models {
namespace {

/// Races every mission of both groups with the user's seat played by AIs of three skills, and prints a line for each:
/// how long the races took, how fast the user and the fastest rival shot, how often a star was earned and the race won,
/// and how much was paid in coins and gems. Run it by hand, with PLIMBO_RACES races to a line: it takes minutes.
TEST(CampaignRaces, DISABLED_MeasureEveryMission) {
    support::ModelWorld world;
    const char* count = std::getenv("PLIMBO_RACES");
    const int races = count ? std::atoi(count) : 5;
    std::printf("group  skill mission  seconds  user/min  rival/min  starred    won  coins  gems\n");
    for (const char* group : {"normal", "hard"}) {
        for (const double skill : {0.2, 0.5, 0.65}) {
            for (int mission = 0; mission < 7; ++mission) {
                double seconds = 0;
                double userShots = 0;
                double fastestRival = 0;
                int starred = 0;
                int coins = 0;
                int gems = 0;
                int wins = 0;
                for (int race = 0; race < races; ++race) {
                    world.startPuzzle(group, 5 * mission + 1 + race % 5);
                    Models::instance().setSimAIControlled(PID_FIRST, skill);
                    const double length = world.runToEnd();
                    seconds += length;
                    const PlayerStatsSet& stats = Models::playerStats();
                    userShots += stats.getPlayer(PID_FIRST)->shotsFired() * 60 / length;
                    for (int id = PID_FIRST + 1; id <= PID_LAST; ++id) {
                        fastestRival = std::max(fastestRival, stats.getPlayer(id)->shotsFired() * 60 / length);
                    }
                    const PuzzleMode& mode = Models::puzzleMode();
                    starred += mode.starsRating() > 0 ? 1 : 0;
                    coins += mode.lastCoinPopped() + mode.lastCoinBonus();
                    gems += mode.lastGemPopped() + mode.lastGemBonus();
                    wins += Models::winner() == PID_FIRST ? 1 : 0;
                }
                std::printf("%-6s %5.2f %7d %8.0f %9.0f %10.0f %5d/%-3d %3d/%-3d %5d %5.1f\n", group, skill,
                            mission + 1, seconds / races, userShots / races, fastestRival, starred, races, wins, races,
                            coins / races, static_cast<double>(gems) / races);
                std::fflush(stdout);
            }
        }
    }
}

} // namespace
} // namespace models
