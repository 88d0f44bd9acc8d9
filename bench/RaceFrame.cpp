// A busy landscape race on the real race screen: every seat shooting, bubbles flying between the boards. It counts the
// frame's draw calls and the time of updating and building the draw, with nothing rasterised and the rivals' search
// cut to one slice a call, so that their budget stays out of the figure.

#include "contexts/Flow.h"
#include "models/Ids.h"
#include "models/Models.h"
#include "models/ai/AIEloSkillCalculator.h"
#include "models/game_modes/GameMode.h"
#include "models/game_modes/PuzzleMode.h"
#include "support/game/GameDriver.h"
#include "views/game/GameScreen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace models;

constexpr auto ONE_SLICE = R"({"ai": {"tuning": {"standard": {"task_time_sim_tick": 0, "task_time_off_tick": 0}}}})";
/// Six colours and brisk sending.
constexpr int BUSY_PUZZLE = 10;

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

void RaceFrame(benchmark::State& state) {
    support::GameDriver game({.config = ONE_SLICE});
    game.tapText("Tap to start");
    Models::instance().setGameMode(GM_PUZZLE);
    Models::puzzleMode().setLevel("normal", BUSY_PUZZLE);
    game.context().sendSignal(contexts::SIGNAL_PUZZLE_START);
    game.waitForScreen("game");
    game.dismissLineup();
    const auto& screen = static_cast<const views::GameScreen&>(*game.context().getScreen("game"));
    game.waitUntil([&] { return screen.timerStarted(); }, "the countdown's end");
    // The local seat plays too, and the race outlasts the measurement.
    Models::instance().setSimAIControlled(PID_FIRST, AIEloSkillCalculator::getAISkill(2200));
    Models::gameMode().setTimeLeft(3600);
    game.run(8);
    game.setRasterising(false);

    std::vector<double> milliseconds;
    std::vector<double> drawCalls;
    for ([[maybe_unused]] auto frame : state) {
        const auto start = std::chrono::steady_clock::now();
        game.frame();
        const auto end = std::chrono::steady_clock::now();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        drawCalls.push_back(game.drawCalls());
    }
    state.counters["draw_calls"] = percentile(drawCalls, 0.5);
    state.counters["cpu_ms_median"] = percentile(milliseconds, 0.5);
    state.counters["cpu_ms_p99"] = percentile(milliseconds, 0.99);
}
BENCHMARK(RaceFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

} // namespace
