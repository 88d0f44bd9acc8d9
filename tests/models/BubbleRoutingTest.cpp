/*
 * Checks who is sent a batch of bubbles and when it arrives. The first tests give a
 * SendTargetChooser heights by hand and ask it for a target. The others queue batches on a
 * BubbleSender joined to three idle boards, step the boards and then the sender, and read the
 * arrivals back from each board's input events. Recipients are named outright there, so choice and
 * delivery are tested apart.
 */
#include "models/Fixtures.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/synchronizers/BubbleSender.h"
#include "support/models/ModelWorld.h"

#include <gtest/gtest.h>

namespace models {
namespace {

using namespace simulation;

SendTargetChooser fiveBoards(int latency, const std::vector<int>& spread) {
    SendTargetChooser chooser(latency, spread);
    for (int board = 0; board < 5; ++board) {
        chooser.addBoard();
    }
    return chooser;
}

TEST(SendTargets, FollowTheRankingOfLatencyTicksAgoAndPassOverTheSender) {
    // The spread weighs the ranks from the highest board down. Without sender 2 the order at tick
    // 8 is 4, 0, 3, 1, so {0, 1} picks board 0. A spread with no weight on the four ranks falls
    // back to the highest, board 4.
    const std::vector<std::pair<std::vector<int>, int>> targetBySpread{
        {{1}, 4}, {{0, 1}, 0}, {{0, 0, 0, 1}, 1}, {{0, 0, 0, 0, 1}, 4}, {{0}, 4}};
    for (const auto& [spread, target] : targetBySpread) {
        SendTargetChooser chooser = fiveBoards(2, spread);
        const int heights[] = {30, 10, 50, 20, 40};
        for (int board = 0; board < 5; ++board) {
            chooser.recordHeight(board, 8, heights[board]);
            // Ticks 9 and 10 reverse the ranking, so reading a height newer than the latency
            // permits gives another target.
            chooser.recordHeight(board, 9, -heights[board]);
            chooser.recordHeight(board, 10, -heights[board]);
        }
        EXPECT_EQ(chooser.chooseTarget(2, 10, 7), target) << testing::PrintToString(spread);
    }
}

// Peers must agree on these, so they were worked out apart from this code. The last seed wraps.
TEST(SendTargets, BreakTiesByTheSharedSeed) {
    const std::vector<std::pair<int, std::string>> targetsBySeed{{7, "30442123414214232023"},
                                                                 {2147483000, "30141140111204330012"}};
    // No heights are recorded, so the boards tie and the seed and tick settle the order.
    SendTargetChooser chooser = fiveBoards(2, {3, 1, 1, 1, 1});
    for (const auto& [seed, expected] : targetsBySeed) {
        std::string targets;
        for (int tick = 0; tick < 20; ++tick) {
            targets += std::to_string(chooser.chooseTarget(tick % 5, tick, seed));
        }
        EXPECT_EQ(targets, expected);
    }
}

/// Three boards that nobody plays, stepped by hand.
class Routing : public testing::Test {
protected:
    Routing() {
        Models::instance().setGameMode(GM_SINGLEPLAYER, 3);
        for (const auto& player : Models::gameMode().players()) {
            player->resetSim();
            sender.addSim(player->sim());
        }
        step(40);
    }

    Sim& board(int id) { return world.player(id).sim(); }
    void send(int from, int sequence, int to) { sender.queueBubbleSend(from, sequence, to, types); }

    void step(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            for (const auto& player : Models::gameMode().players()) {
                // Boards go before the sender, so with a latency of 2 a batch queued now is pushed
                // in the second step.
                player->sim().update();
            }
            sender.update();
        }
    }

    /// The sequence numbers of the batches pushed so far.
    std::vector<int> delivered(int id) {
        std::vector<int> sequences;
        for (const auto& batch : inputsOf<IncomingBubblesEvent>(board(id))) {
            sequences.push_back(batch.sendSequence);
        }
        return sequences;
    }

    support::ModelWorld world{SMALL_GAME};
    BubbleSender sender{2, std::vector{1}};
    const std::vector<std::string> types{"Y"};
};

TEST_F(Routing, BatchesArriveAfterTheLatencyOneAtATimeTheLowestSenderFirst) {
    // Queued first but from the highest sender, so it must arrive last.
    send(1003, 30, 1001);
    send(1002, 20, 1001);
    send(1002, 21, 1001);
    step(1);
    EXPECT_FALSE(board(1001).hasIncomingBubblesEvent());
    step(1);
    EXPECT_EQ(delivered(1001), std::vector{20});
    step(30);
    EXPECT_EQ(delivered(1001), std::vector{20}) << "it waits for the loaded bubble to be fired";

    // One shot is enough to let both waiting batches through within the 120 ticks.
    board(1001).pushInputEvent(FireEvent());
    step(120);
    EXPECT_EQ(delivered(1001), (std::vector{20, 21, 30}));
}

TEST_F(Routing, ABatchThatIsNotDueHoldsNothingBack) {
    send(1003, 30, 1002);
    step(1);
    // Queued a tick later, this batch is not yet due at the check, and its lower sender must not
    // delay the one that is.
    send(1001, 10, 1002);
    step(1);
    EXPECT_EQ(delivered(1002), std::vector{30});
}

TEST_F(Routing, AFinishedRecipientBlocksTheBatchesBehindIt) {
    send(1001, 10, 1003);
    send(1002, 20, 1001);
    // Batch 10 comes first in sender order and cannot be delivered, so batch 20 waits although its
    // own board is still playing.
    board(1003).setGameOver();
    step(10);
    EXPECT_TRUE(delivered(1001).empty());
}

TEST_F(Routing, ABatchWithoutARecipientIsDropped) {
    // Unlike a finished recipient, -1 leaves nothing in the queue to hold up batch 20.
    send(1001, 10, -1);
    send(1002, 20, 1003);
    step(2);
    EXPECT_EQ(delivered(1003), std::vector{20});
}

TEST_F(Routing, NothingMovesWhileItIsOff) {
    send(1001, 10, 1002);
    sender.enable(false);
    // Sent while off, this batch is lost for good, whereas batch 10, queued before, is kept and
    // arrives once the sender is on again.
    send(1001, 11, 1003);
    step(10);
    EXPECT_TRUE(delivered(1002).empty());
    sender.enable();
    step(10);
    EXPECT_EQ(delivered(1002), std::vector{10});
    EXPECT_TRUE(delivered(1003).empty());
}

} // namespace
} // namespace models
