#include "support/recorded_games/RecordedGames.h"

#include <benchmark/benchmark.h>

namespace {

using simulation::Sim;

/// Whole recorded games, with their resets and inputs. Items are ticks.
void BoardTick(benchmark::State& state) {
    std::vector<sim_trace::Scenario> games;
    for (const char* name : support::RECORDED_GAMES) {
        games.push_back(support::recordedGame(name));
    }
    std::vector<std::unique_ptr<Sim>> boards;
    for (const sim_trace::Scenario& game : games) {
        boards.push_back(std::make_unique<Sim>(game.config(), game.id()));
    }

    std::int64_t ticks = 0;
    for ([[maybe_unused]] auto pass : state) {
        for (std::size_t i = 0; i < games.size(); ++i) {
            Sim& sim = *boards[i];
            games[i].play(sim, [&sim] { benchmark::DoNotOptimize(sim.changedMask()); });
            ticks += sim.nextTick();
        }
    }
    state.SetItemsProcessed(ticks);
}
BENCHMARK(BoardTick);

/// The path and the outcome of shots across the whole range of the cannon, with 8 of 16 rows in. Items are shots.
void ShotPrediction(benchmark::State& state) {
    constexpr int FAN = 128;
    const sim_trace::Scenario game = support::recordedGame("specials_long");
    Sim sim(game.config(), game.id());
    sim.resetGame(game.initData());
    const double maxAngle = zintar::util::toRadians(game.config().maxAimAngle);

    for ([[maybe_unused]] auto pass : state) {
        for (int shot = 0; shot < FAN; ++shot) {
            const simulation::Prediction* trial = sim.doAIPrediction(maxAngle * (2.0 * shot / (FAN - 1) - 1));
            sim.doAILoadedBubbleResultPrediction();
            benchmark::DoNotOptimize(trial->output.popped);
        }
    }
    state.SetItemsProcessed(state.iterations() * FAN);
    state.counters["bubbles"] = sim.grid().bubbleCount();
}
BENCHMARK(ShotPrediction);

} // namespace
