#include "models/Models.h"
#include "models/ai/AIEloSkillCalculator.h"
#include "models/game_modes/GameMode.h"
#include "support/models/ModelWorld.h"

#include <benchmark/benchmark.h>

namespace {

using namespace models;

void setRating(int playerId, int rating) {
    Models::instance().setSimAIControlled(playerId, AIEloSkillCalculator::getAISkill(rating));
}

/// Whole races of five top-rated AI seats, which search the most. The clock is virtual, so no search is cut short.
void HeadlessRace(benchmark::State& state) {
    support::ModelWorld world;
    double raceSeconds = 0;
    for ([[maybe_unused]] auto race : state) {
        world.startMatch();
        for (int id = PID_FIRST; id <= PID_LAST; ++id) {
            setRating(id, AIEloSkillCalculator::getMaxEloRating());
        }
        raceSeconds += world.runToEnd();
    }
    state.counters["x_realtime"] = benchmark::Counter(raceSeconds, benchmark::Counter::kIsRate);
    state.counters["race_seconds"] = benchmark::Counter(raceSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(HeadlessRace)->Unit(benchmark::kMillisecond);

/// Counts the races in which the second rating finishes ahead of the first, in seats that move round from race to race.
void AISkillMatters(benchmark::State& state) {
    const auto weak = static_cast<int>(state.range(0));
    const auto strong = static_cast<int>(state.range(1));
    support::ModelWorld world;
    int races = 0;
    int wins = 0;
    for ([[maybe_unused]] auto race : state) {
        const int weakId = PID_FIRST + races % SEAT_COUNT;
        const int strongId = PID_FIRST + ++races % SEAT_COUNT;
        world.startMatch();
        for (int id = PID_FIRST; id <= PID_LAST; ++id) {
            setRating(id, id == weakId ? weak : id == strongId ? strong : (weak + strong) / 2);
        }
        world.runToEnd();
        wins += Models::playerStats().playerPosition(strongId) < Models::playerStats().playerPosition(weakId);
    }
    state.counters["strong_ahead"] = wins;
}
BENCHMARK(AISkillMatters)
    ->ArgNames({"weak", "strong"})
    ->Args({500, 2700})
    ->Args({500, 1500})
    ->Args({1500, 2700})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

} // namespace
