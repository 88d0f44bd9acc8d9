// From launch to the title and on into a race, with nothing rasterised: the processor time until the title is up,
// the main thread's share of it that goes before the game's first frame, the longest that any frame of a 60 Hz display
// took on the way (the loads of the title, the map and the race screen among them), and the resident memory at each
// stop with the part of it that the live texture pages hold. In virtual time a frame waits for every decode asked for
// before it, so its wall time counts the decoding too; the main thread's processor time is the work that holds a frame
// up once decoding goes on beside it, as it does in the game.

#include "foundation/util/ProcessorClock.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "support/game/GameDriver.h"
#include "support/monkey/Footprint.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

struct Worst {
    double wallMs = 0;
    double mainThreadMs = 0;
};

/// Runs frames until the condition holds, or for so long, noting the longest.
void runTimed(support::GameDriver& game, const std::function<bool()>& condition, Worst& worst, double seconds = 60) {
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        const double threadStart = zintar::util::threadProcessorSeconds();
        game.frame();
        worst.wallMs = std::max(
            worst.wallMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        worst.mainThreadMs =
            std::max(worst.mainThreadMs, (zintar::util::threadProcessorSeconds() - threadStart) * 1000);
    }
}

void count(benchmark::State& state, const std::string& stop, const Worst& worst) {
    state.counters["worst_frame_wall_ms_" + stop] = worst.wallMs;
    state.counters["worst_frame_main_ms_" + stop] = worst.mainThreadMs;
}

void QuickStart(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        const double startCpu = zintar::util::processProcessorSeconds();
        const double startThreadCpu = zintar::util::threadProcessorSeconds();
        Worst title;
        support::GameDriver game;
        // Opening the window and the first frames, which with software rendering compile its shaders.
        state.counters["main_thread_ms_launch"] = (zintar::util::threadProcessorSeconds() - startThreadCpu) * 1000;
        // The process's time includes the software renderer's threads and the decoder's; the main thread's does not.
        runTimed(game, [&] { return game.findText("Tap to start") != nullptr; }, title);
        state.counters["cpu_s_to_title"] = zintar::util::processProcessorSeconds() - startCpu;
        state.counters["main_thread_cpu_s_to_title"] = zintar::util::threadProcessorSeconds() - startThreadCpu;
        state.counters["rss_mb_title"] = support::residentMegabytes();
        state.counters["texture_mb_title"] = support::textureMegabytes();
        count(state, "title", title);

        game.run(1);
        // Once the title has stood a second, as the map and the race have when theirs is read.
        state.counters["rss_mb_title_after_1_s"] = support::residentMegabytes();
        Worst map;
        game.tap(game.stagePoint());
        runTimed(game, [&] { return game.isOnScreen("map"); }, map);
        runTimed(game, [] { return false; }, map, 3);
        count(state, "map", map);
        state.counters["rss_mb_map"] = support::residentMegabytes();
        state.counters["texture_mb_map"] = support::textureMegabytes();

        // As the map does once a sign is chosen; the first race shows its lineup and explains itself first.
        Worst race;
        game.startPuzzle(1);
        runTimed(game, [&] { return game.isOnScreen("game_complete"); }, race);
        runTimed(game, [] { return false; }, race, 2.5);
        game.tap(game.stagePoint());
        const auto hintsAnswered = [&] {
            if (scene::Node* button = game.findText("Got it!")) {
                game.tap(*button);
            }
            return models::Models::gameMode().isGamePlaying();
        };
        runTimed(game, hintsAnswered, race);
        if (!models::Models::gameMode().isGamePlaying()) {
            state.SkipWithError("No race started");
            return;
        }
        runTimed(game, [] { return false; }, race, 5);
        count(state, "race", race);
        state.counters["rss_mb_race"] = support::residentMegabytes();
        state.counters["texture_mb_race"] = support::textureMegabytes();
    }
}
BENCHMARK(QuickStart)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
