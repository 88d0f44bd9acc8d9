// From launch to the title and on into a race, with nothing rasterised: the processor time until the title is up,
// the longest that any frame took on the way (the loads of the title, the map and the race screen among them), and
// the resident memory at each stop.

#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "support/game/GameDriver.h"
#include "support/monkey/Footprint.h"
#include "support/monkey/Monkey.h"
#include "support/monkey/RaceGuide.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Runs frames until the condition holds, noting the longest in wall time.
void runTimed(support::GameDriver& game, const std::function<bool()>& condition, double& worstMs) {
    for (int frame = 0; frame < 60 * 60 && !condition(); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        game.frame();
        worstMs = std::max(worstMs,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

void QuickStart(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        const double startCpu = processorSeconds();
        double worstMs = 0;
        support::GameDriver game;
        runTimed(game, [&] { return game.findText("Tap to start") != nullptr; }, worstMs);
        state.counters["cpu_s_to_title"] = processorSeconds() - startCpu;
        state.counters["rss_mb_title"] = support::residentMegabytes();

        game.run(1);
        game.tap(game.stagePoint());
        runTimed(game, [&] { return game.isOnScreen("map"); }, worstMs);
        game.run(3);
        state.counters["rss_mb_map"] = support::residentMegabytes();

        support::Monkey guide(game, 1);
        if (!support::leadIntoRace(game, guide)) {
            state.SkipWithError("No race started");
            return;
        }
        worstMs = std::max(worstMs, guide.tally().slowestFrameMs);
        game.run(5);
        state.counters["rss_mb_race"] = support::residentMegabytes();
        state.counters["worst_frame_ms"] = worstMs;
    }
}
BENCHMARK(QuickStart)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
