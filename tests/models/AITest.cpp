/*
 * Tests computer play from its parts up to whole shots. The first tests feed plain values to the
 * rating lookup, the shot score and the result list. The rest put an AIPlayer on a small real
 * board and advance both by hand: the player updates, the board updates, then the task queue runs
 * the search for one turn. A player needs setSim before it can be stepped, and since a test's
 * players share one queue, tasks left by an earlier one must be cleared before the next is timed.
 */
#include "app/Config.h"
#include "models/Fixtures.h"
#include "models/ai/AIEloSkillCalculator.h"
#include "models/ai/AIPlayer.h"
#include "models/ai/ShotScore.h"
#include "support/host/AllocationCounter.h"
#include "support/host/Errors.h"
#include "support/models/ModelWorld.h"

#include <gtest/gtest.h>

namespace models {
namespace {

using namespace simulation;

TEST(AISkill, IsInterpolatedFromTheRatingsAndStaysBelowOne) {
    // The pairs run from the higher rating down, so the lookup may not rely on ascending input.
    // Below the lowest pair it interpolates from zero: 500 is halfway to 1000 and gives half of
    // 0.2. Past the highest pair it jumps to 0.999 instead of extrapolating.
    const std::vector<SkillPair> table{{0.8, 2000}, {0.2, 1000}};
    const std::pair<int, double> skillByRating[] = {{-5, 0},     {0, 0},        {500, 0.1},         {1500, 0.5},
                                                    {2000, 0.8}, {2001, 0.999}, {2147483647, 0.999}};
    for (const auto& [rating, skill] : skillByRating) {
        EXPECT_NEAR(AIEloSkillCalculator::getAISkill(rating, table), skill, 1e-12) << rating;
    }
    // An exact match with a table skill of 1 is capped too, not just ratings beyond the table.
    EXPECT_EQ(AIEloSkillCalculator::getAISkill(3000, std::vector<SkillPair>{{1, 3000}}), 0.999);
}

TEST(ShotScores, CountEachPropertyOfAShotByItsOwnWeight) {
    // The weights differ from one another, so a property counted by the wrong weight changes the
    // sum and fails its case.
    const ScoreWeights weights{.popped = 10,
                               .dropped = 20,
                               .destroyed = 30,
                               .abilityBubble = 400,
                               .avoidBlocking = 2,
                               .avoidMaxRows = 500,
                               .sendBubble = 600,
                               .centerMass = 7,
                               .aimDistance = 8,
                               .avoid1Bank = 11,
                               .avoidMultiBanks = 13,
                               .lowRow = 0.5,
                               .skill = {.ease = 4, .avoid1Bank = 40, .avoidMultiBanks = 60, .randomness = 16},
                               .avoidTop = 70,
                               .edgeSize = 2,
                               .avoidEdge = 9,
                               .middleSize = 1,
                               .avoidMiddle = 6};
    // Weights under skill are scaled by 1 - skill, here 0.25. The whim gives 0.5 x 16 x 0.25 = 2,
    // an ease of 5 gives 5 x 4 x 0.25 = 5, and one bank costs 11 plus 40 x 0.25 = 10. Two banks
    // cost 13 + 15 apiece, 56 together.
    const ShotCircumstances now{.cols = 11, .maxRows = 12, .turnSpeed = 2, .skill = 0.75, .whim = 0.5};
    // A shot that lands in row 2 and does nothing scores 1 for its row and 2 for the whim.
    const std::vector<std::pair<void (*)(PredictionResult&), double>> changes{
        {[](auto& shot) { shot.popped = 3, shot.dropped = 2, shot.unmatchedChainSize = 9; }, 70},
        {[](auto& shot) { shot.destroyed = 1, shot.destroyedAbility = true; }, 430},
        {[](auto& shot) { shot.chainSize = 2, shot.matchingNeighbours = 1, shot.unmatchedChainSize = 3; }, 2 + 7 - 6},
        {[](auto& shot) { shot.row = 12; }, 5 - 500},
        {[](auto& shot) { shot.row = 0; }, -1 - 70},
        {[](auto& shot) { shot.hitSendBubble = true; }, 600},
        {[](auto& shot) { shot.angle = -0.5; }, -2},
        {[](auto& shot) { shot.banks = 1; }, -11 - 10},
        {[](auto& shot) { shot.banks = 2; }, -26 - 30},
        {[](auto& shot) { shot.chainSize = 1, shot.col = 10; }, 1 - 18},
        {[](auto& shot) { shot.col = 5; }, -3},
        {[](auto& shot) { shot.ease = 5; }, 5},
    };
    for (const auto& [change, gain] : changes) {
        // A fresh result for each case keeps one change from leaking into the next. Row 2 and
        // column 3 stay clear of the top, edge and middle penalties.
        PredictionResult shot;
        shot.row = 2;
        shot.col = 3;
        change(shot);
        EXPECT_DOUBLE_EQ(scoreShot(shot, weights, now), 3 + gain);
    }
}

TEST(ResultLists, PutValidShotsFirstAndKeepTheOrderOfEqualOnes) {
    ResultList list;
    list.setup(5);
    const double scores[] = {9, 1, 5, 1, 5};
    for (int i = 0; i < list.size(); ++i) {
        // Entry 0 has the highest score but is invalid, so it must still end up last.
        list[i].valid = i > 0;
        list[i].score = scores[i];
        // The column doubles as a tag for the original position, which shows whether the ties 2
        // and 4, and 1 and 3, kept their order.
        list[i].col = i;
    }
    list.sort();
    std::vector<int> order;
    std::ranges::transform(list, std::back_inserter(order), &PredictionResult::col);
    EXPECT_EQ(order, (std::vector{2, 4, 1, 3, 0}));
    EXPECT_EQ(resultToString(list.best()), "a:  0.000 s: 5.000 e: 0.000 (0, 2) p: 0 d: 0 dty:0 cs: 0 b: 0");
}

/// A board of pearls with one red pair, low on the right, and a cannon that deals only red.
class Rival : public testing::Test {
protected:
    Rival() { board.resetGame({.seed = 1, .level = 0}); }

    // The queue runs last, so results found in this step reach the player at its next update.
    void step(AIPlayer& ai) {
        ai.update();
        board.update();
        queue.run(1);
    }

    // Steps the board alone, so the player under test spends no ticks while the cannon loads.
    void loadCannon() {
        while (!board.readyToFire()) {
            board.update();
        }
    }

    /// The angle of the first shot, once it is on its way.
    double playOneShot(AIPlayer& ai) {
        // The same seed and level restart the same game, which makes tick counts of different
        // players comparable.
        board.resetGame({.seed = 1, .level = 0});
        ai.setSim(board);
        // Game over also ends the loop, so a player that never fires cannot hang the test.
        while (!board.fireQueued() && !board.gameOver()) {
            step(ai);
        }
        return board.cannon().position();
    }

    // Must stay ahead of config and board: members are built in order of declaration, and config
    // is read from these settings.
    support::ConfiguredHost host{R"({"sim": {"start_rows": 4, "min_rows": 4, "shift_to_min": 4, "levels": [{
        "id": 0, "total_rows": 4, "time_limit": 60, "send_bubbles": 1, "random_codes": ["P"], "extra_per_10000": [],
        "cannon_types": [["R", 1]], "incoming_types": [["R", 1]],
        "map_segments": [[1, false, ["P P P P P P P P P P", "P P P P P P P P P",
                                     "P P P P P P P P P P", "P P P P P P R R P"]]]}],
        "send_bubbles": [{"id": 1, "pop_threshold": 99, "drop_threshold": 99, "send_min": 0, "send_max": 0,
                          "pop_multiplier": 0, "pop_divisor": 1, "drop_multiplier": 0, "drop_divisor": 1}]}})"};
    SimConfig config = SimConfig::fromJSON(app::Config::at("sim"));
    Sim board{config, 1002};
    zintar::tasks::TaskQueue queue;
};

TEST_F(Rival, AFlawlessOneAimsOnceAndPopsTheOnlyMatch) {
    AIPlayer ai(1, queue);
    loadCannon();
    ai.setSim(board);
    queue.run(1);
    const int before = board.grid().bubbleCount();
    while (board.firingBubble() == nullptr) {
        step(ai);
    }
    // A single aim event means the player turned straight to its target without correcting itself.
    EXPECT_EQ(inputsOf<AimEvent>(board).size(), 1U);
    EXPECT_LT(board.currentTick(), 60);
    while (board.firingBubble() != nullptr) {
        step(ai);
    }
    // The fired bubble joins the pair and all three pop: one added, three removed, two fewer than
    // before.
    EXPECT_EQ(board.grid().bubbleCount(), before - 2);
}

TEST_F(Rival, AClumsyOneIsSlowerAndMissesByNoMoreThanItsTuningAllows) {
    const AimerTuning tuning = AimerTuning::read(app::Config::at("ai.aimer"));
    AIPlayer flawless(1, queue);
    playOneShot(flawless);
    const int flawlessTicks = board.currentTick();
    // Drops what the flawless player left queued, so that each single run in step goes to the
    // clumsy one.
    queue.clear();

    AIPlayer ai(0, queue);
    std::array<bool, 5> visited{};
    double worstError = 0;
    for (int shot = 0; shot < 30; ++shot) {
        board.resetGame({.seed = 1, .level = 0});
        ai.setSim(board);
        PredictionResult target;
        while (!board.fireQueued()) {
            ASSERT_FALSE(board.gameOver());
            // Read before the step, because firing moves the results on and leaves no valid best
            // shot. After the loop this is still the target the shot was aimed at.
            target = ai.shotPredictor().results().best();
            step(ai);
            for (std::size_t state = 0; state < visited.size(); ++state) {
                visited[state] |= ai.aimer().stateIs(static_cast<Aimer::State>(state));
            }
        }
        const double error = std::abs(board.cannon().position() - target.angle);
        // The inaccuracies are full widths, so a shot may stray by half of them to either side,
        // and each bank widens the range.
        EXPECT_LE(error, (tuning.aimBaseInaccuracy + tuning.aimBankInaccuracy * target.banks) / 2 + 1e-3);
        EXPECT_GT(board.currentTick(), flawlessTicks);
        worstError = std::max(worstError, error);
    }
    // Guards against a player that is too good: in 30 shots the worst must exceed half of the
    // error allowed without banks.
    EXPECT_GT(worstError, tuning.aimBaseInaccuracy / 4);
    EXPECT_TRUE(visited[Aimer::STATE_SCAN] && visited[Aimer::STATE_FALSE_AIM] && visited[Aimer::STATE_PAUSE]);
}

TEST_F(Rival, TheSearchKeepsToItsBudgetAndStallsWhileAShotFlies) {
    const SearchTuning tuning = SearchTuning::read(aiTuningBlock());
    AIPlayer ai(1, queue);
    loadCannon();
    board.pushInputEvent(FireEvent());
    ai.setSim(board);
    // Even a thousand runs find nothing, since the search waits while the shot is pending.
    queue.run(1000);
    EXPECT_FALSE(ai.shotPredictor().results().best().valid);

    // The board is stepped before the first check so that the queued fire is taken up.
    do {
        board.update();
    } while (board.aiPredictionProhibited());
    // Time now passes with every reading of the clock, so the number of runs depends on the
    // search's budget and not on the machine's speed.
    host.clock().stepPerReading = 1;
    int runs = 0;
    for (; !ai.shotPredictor().done(); ++runs) {
        queue.run(1);
    }
    EXPECT_EQ(runs, tuning.predictionTicks);
    EXPECT_FALSE(queue.hasTask(ai.shotPredictor()));
}

TEST_F(Rival, ASearchKeepsOneCandidateToALandingAndAllocatesNothing) {
    AIPlayer ai(1, queue);
    loadCannon();
    ai.setSim(board);
    // This first search may allocate. The counter starts after the reset below, so it covers a
    // repeated search alone.
    queue.run(1);

    ai.reset(true);
    const support::AllocationCounter allocations;
    queue.run(1);
    EXPECT_EQ(allocations.count(), 0U);

    const ResultList& results = ai.shotPredictor().results();
    EXPECT_EQ(results.best().popped, 3);
    EXPECT_GT(results.best().ease, 0);
    for (const PredictionResult& shot : results) {
        // The count includes the shot itself, so 1 means that no other candidate lands in the same
        // way.
        EXPECT_EQ(std::ranges::count_if(results, [&](const auto& other) { return other.landsLike(shot); }), 1);
    }
}

TEST_F(Rival, TheNextBubblesResultsBecomeTheGuessForTheNextShot) {
    AIPlayer ai(1, queue);
    playOneShot(ai);
    // Once the shot is queued the current list has no valid entry yet, and the aimer works from
    // the previous list until the new search delivers.
    EXPECT_FALSE(ai.shotPredictor().results().best().valid);
    EXPECT_TRUE(ai.shotPredictor().prevResults().best().valid);
    EXPECT_TRUE(ai.aimer().stateIs(Aimer::STATE_GUESS_AIM));
}

TEST_F(Rival, TuningThatWouldStopItFromFiringIsRefusedByName) {
    for (const std::string key :
         {"ai.aimer.skill.speed_variance", "ai.aimer.skill.min_speed", "ai.aimer.skill.max_aim_segments"}) {
        const double good = app::Config::at(key).number();
        app::Config::instance().setNumber(key, -1);
        EXPECT_NE(support::errorOf([&] { AIPlayer(0.5, queue); }).find(key), std::string::npos);
        // Restored before the next key, or the construction would fail on this one again and name
        // the wrong setting.
        app::Config::instance().setNumber(key, good);
    }
}

} // namespace
} // namespace models
