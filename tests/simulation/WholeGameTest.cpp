/*
 * Plays whole games and demands that equal inputs give equal states, tick for tick, whether they
 * come from serialized events or a stored replay, and that recorded games still give their traces.
 * playRandomly notes a state string after each update, allEvents gathers the inputs from the
 * replay, and expectToFollow feeds them to another Sim and compares. Both runs must be given the
 * same beforeTick, or they drift apart.
 */
#include "foundation/util/ByteBuffer.h"
#include "sim_trace/RandomGame.h"
#include "sim_trace/Trace.h"
#include "simulation/input_events/InputEventSerializer.h"
#include "support/host/AllocationCounter.h"
#include "support/recorded_games/RecordedGames.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

namespace simulation {
namespace {

using zintar::util::ByteBuffer;
using zintar::util::Random;

constexpr int MAX_TICKS = 2000;
constexpr int GAMES_PER_CONFIG = 4;

std::string stateOf(const Sim& sim) {
    const auto idOf = [](const Bubble* bubble) { return bubble != nullptr ? bubble->id : -1; };
    const SimVector shot = sim.firingBubble() != nullptr ? sim.firingBubble()->pos : SimVector{};
    // Hexadecimal floats lose no bits, so boards that differ in the last place of a position
    // already give different strings. A missing bubble is written as -1.
    return fmt::format("{:a} {:a} {:a} {} {} {}", sim.getCannonPosition(), shot.x, shot.y, idOf(sim.loadedBubble()),
                       idOf(sim.nextBubble()), sim_trace::describeTick(sim));
}

/// Bursts of aims, fires and swaps in any order, several to a tick.
void mashControls(Sim& sim, Random& random) {
    // About three ticks in four get no input. Of the ten choices, 0 to 5 aim, 6 to 8 fire and 9
    // swaps. Refusals are ignored, because the followers take their inputs from the replay and not
    // from here.
    for (int inputs = random.randIndex(4) == 0 ? random.randRange(1, 4) : 0; inputs > 0; --inputs) {
        const int choice = random.randIndex(10);
        if (choice < 6) {
            sim.pushInputEvent(AimEvent(sim, 3 * random.randNumber() - 1.5));
        } else {
            sim.pushInputEvent(choice < 9 ? InputEvent(FireEvent()) : InputEvent(SwapEvent()));
        }
    }
}

/// Plays a random game and answers the state after each tick. `beforeTick` stands for what every peer does by itself.
std::vector<std::string> playRandomly(Sim& sim, const InitData& init, const std::function<void(Sim&)>& beforeTick) {
    Random random(init.seed);
    sim.resetGame(init);
    std::vector<std::string> states;
    while (!sim.gameOver() && sim.nextTick() < MAX_TICKS) {
        beforeTick(sim);
        mashControls(sim, random);
        sim.update();
        states.push_back(stateOf(sim));
        // Freezing at random moments, about once in 20 ticks, spreads the inputs over the frozen
        // and the live part of the replay.
        if (random.randIndex(20) == 0) {
            sim.replay().freeze();
        }
    }
    return states;
}

std::vector<InputEvent> allEvents(const Replay& replay) {
    // The frozen events are the older ones and must go first: expectToFollow walks the list once,
    // and an event out of order would hold up those behind it.
    std::vector<InputEvent> events(replay.frozenEvents().begin(), replay.frozenEvents().end());
    events.insert(events.end(), replay.inputEvents().begin(), replay.inputEvents().end());
    return events;
}

void expectToFollow(Sim& sim, const InitData& init, const std::vector<InputEvent>& events,
                    const std::vector<std::string>& states, const std::function<void(Sim&)>& beforeTick) {
    sim.resetGame(init);
    auto event = events.begin();
    for (const std::string& state : states) {
        beforeTick(sim);
        for (; event != events.end() && tickOf(*event) == sim.nextTick(); ++event) {
            ASSERT_TRUE(sim.pushInputEvent(*event)) << toString(*event, sim.config());
        }
        sim.update();
        ASSERT_EQ(stateOf(sim), state) << "seed " << init.seed;
    }
}

class WholeGame : public testing::TestWithParam<const char*> {
protected:
    InitData initWithSeed(int seed) const { return {seed, seed + 1, game.initData().level, game.initData().abilities}; }

    // Declared before the two boards, because both are initialised from it.
    const sim_trace::Scenario game = support::recordedGame(GetParam());
    Sim sim{game.config(), game.id()};
    Sim other{game.config(), game.id()};
};

TEST_P(WholeGame, GivesItsRecordedTrace) {
    std::istringstream actual(sim_trace::trace(game));
    std::istringstream expected(support::recordedTrace(GetParam()));
    for (std::string want, got; std::getline(expected, want);) {
        std::getline(actual, got);
        ASSERT_EQ(got, want);
    }
    // The loop ends with the expected lines, so this catches a trace that runs on beyond them.
    EXPECT_EQ(actual.peek(), EOF);
}

TEST_P(WholeGame, APeerFedOnlyByteFormsStaysIdentical) {
    const std::string code = game.config().levels.getLevel(game.initData().level)->randomCodes.front()->code;
    const auto route = [&code](Sim& board) {
        board.setBubbleSendTarget(1002);
        // Holds for ticks 100, 250, 400 and so on.
        if (board.nextTick() % 150 == 100) {
            board.pushInputEvent(IncomingBubblesEvent({code, code, code}, 1002, board.nextTick()));
        }
    };
    for (int seed = 1; seed <= GAMES_PER_CONFIG; ++seed) {
        const auto states = playRandomly(sim, initWithSeed(seed), route);
        ByteBuffer wire;
        for (const InputEvent& event : allEvents(sim.replay())) {
            InputEventSerializer::serialize(wire, event);
        }
        std::vector<InputEvent> received;
        while (wire.remaining() > 0) {
            received.push_back(InputEventSerializer::deserialize(wire).value());
        }
        ASSERT_GT(received.size(), 20U);
        expectToFollow(other, initWithSeed(seed), received, states, route);
    }
}

TEST_P(WholeGame, AReplayWrittenAndReadBackPlaysTheSameGame) {
    const auto nothing = [](Sim&) {};
    // Negative seeds have to survive the file as well. The second board starts from the initData
    // that was read back, so a field lost on the way shows up as a different game.
    for (int seed = -GAMES_PER_CONFIG; seed < 0; ++seed) {
        const auto states = playRandomly(sim, initWithSeed(seed), nothing);
        ByteBuffer file;
        sim.replay().serialize(file);
        Replay replay;
        replay.deserialize(file);
        EXPECT_EQ(replay.endTick, sim.currentTick());
        EXPECT_EQ(replay.frozenEvents().size(), sim.replay().frozenEvents().size());
        expectToFollow(other, replay.initData, allEvents(replay), states, nothing);
    }
}

TEST_P(WholeGame, OnceWarmNoTickAllocates) {
    // The first pass lets containers grow and is not judged. The second plays the same game from
    // the same Random seed, so it should need no more room than the first left behind.
    for (const bool warm : {false, true}) {
        sim.resetGame(game.initData());
        sim.setBubbleSendTarget(1002);
        Random random(5);
        while (!sim.gameOver() && sim.nextTick() < MAX_TICKS) {
            mashControls(sim, random);
            if (sim.nextTick() % 150 == 100) {
                sim.pushInputEvent(IncomingBubblesEvent({sim.nextBubble()->type->code}, 1002, 0));
            }
            // Counting starts after the inputs are pushed, since building an event with a list of
            // codes may itself allocate.
            const support::AllocationCounter allocations;
            sim.update();
            ASSERT_TRUE(!warm || allocations.count() == 0) << "tick " << sim.currentTick();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Recorded, WholeGame, testing::ValuesIn(support::RECORDED_GAMES),
                         [](const auto& test) { return std::string(test.param); });

template <std::size_t... Kind>
std::set<std::string_view> everyKind(std::index_sequence<Kind...> /*kinds*/) {
    // Builds one event of each alternative by its index, which needs them all to be default
    // constructible.
    return {kindName(GameEvent(std::in_place_index<Kind>))...};
}

// The builds of every platform are held to the traces of such games.
TEST(RandomGame, AFewOnTheSpecialsMeetEveryEventAndEachPlaysAlikeFromItsSeed) {
    const auto config = support::recordedConfig("specials");
    std::set<std::string_view> seen;
    for (int seed = 1; seed <= 8; ++seed) {
        const sim_trace::Scenario game = sim_trace::randomGame(config, seed);
        EXPECT_GE(game.ticks(), 2000);
        Sim sim(game.config(), game.id());
        game.play(sim, [&] {
            for (const GameEvent& event : sim.gameEvents()) {
                seen.insert(kindName(event));
            }
        });
    }
    // Names are pooled over the eight games, so a single game need not show them all, but a new
    // kind that none of them raises fails here.
    EXPECT_EQ(seen, everyKind(std::make_index_sequence<std::variant_size_v<GameEvent>>()));
    EXPECT_EQ(sim_trace::trace(sim_trace::randomGame(config, 5)), sim_trace::trace(sim_trace::randomGame(config, 5)));
    EXPECT_NE(sim_trace::trace(sim_trace::randomGame(config, 5)), sim_trace::trace(sim_trace::randomGame(config, 6)));
}

} // namespace
} // namespace simulation
