/*
 * Sets up a match in which an AI plays seat 0 and the other seats idle, with the same seed for all
 * of them.
 */
#include "models/synchronizers/AITestSynchronizer.h"

#include "app/Config.h"
#include "models/Player.h"
#include "models/sim_controllers/IdleController.h"

namespace models {
namespace {

constexpr int NOT_FORCED = -1;
constexpr double PERFECT_SKILL = 1;

} // namespace

void AITestSynchronizer::onInit() {
    const int forcedSeed = app::Config::at("dev.ai.force_seed").integer(NOT_FORCED);
    const double forcedSkill = app::Config::at("dev.ai.force_skill").number(NOT_FORCED);
    // The value -1 in the config means that nothing is forced: seed 7 is used as it is, -1 draws
    // one. A forced skill of 0 still counts as forced.
    const int seed = forcedSeed == NOT_FORCED ? drawMatchSeed() : forcedSeed;
    const double skill = forcedSkill == NOT_FORCED ? PERFECT_SKILL : forcedSkill;

    for (int seat = 0; seat < seatCount(); ++seat) {
        Player& player = *players()[seat];
        player.initData().seed = seed;
        setController(seat, seat == 0 ? makeAIController(skill) : std::make_unique<IdleController>());
        player.resetSim();
    }
    syncComplete();
}

} // namespace models
