// The whole road of a new player, drawn as the game draws it, in landscape and on a phone: the launch, the title, the
// map's first visit with its driver choice and story, a dialogue, the lineup, the countdown, a race, the results, the
// map's flash and unlocks, a swipe along the map, the wizard before a second race and that race, the options and the
// credits, and a resize of the window. Every frame's processor time on the main thread is measured; a frame over
// 16.7 ms of it misses a display's beat. The frames before the game's splash, in which software rendering compiles its
// shaders, are counted apart. The races are cut short, and a strong hand plays the player's seat.

#include "app/Config.h"
#include "contexts/OptionsComponent.h"
#include "controls/map/AvatarMenuIntro.h"
#include "controls/map/CharacterDialogue.h"
#include "controls/map/MapWizard.h"
#include "controls/map/MascotMenu.h"
#include "controls/map/PuzzleSign.h"
#include "controls/map/ResultFlash.h"
#include "foundation/localization/Locale.h"
#include "foundation/util/ProcessorClock.h"
#include "models/Ids.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "shell/App.h"
#include "support/game/GameDriver.h"
#include "support/game/MapWalk.h"
#include "views/game/GameScreen.h"
#include "views/map/MapScreen.h"
#include "views/options/OptionsScreen.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using support::Device;
using support::GameDriver;
using views::map::MapScreen;
using zintar::localization::Locale;

constexpr double BUDGET_MS = 1000.0 / 60;
constexpr int TEXT_CREDITS = 52;
constexpr int TEXT_GOT_IT = 1018;
constexpr int TEXT_CLOSE = 1020;
/// Game seconds of each race once its countdown is over.
constexpr double RACE_SECONDS = 15;

/// The frames of one layout's road, each counted under the stretch of the road that it fell in.
struct Road {
    struct Stretch {
        int frames = 0;
        int over = 0;
        double worstMs = 0;
        std::string worstScreens;
    };

    double launchMs = 0;
    std::string stretch = "launch";
    std::vector<std::string> order;
    std::map<std::string, Stretch> stretches;

    void enter(std::string name) {
        stretch = std::move(name);
        if (!stretches.contains(stretch)) {
            order.push_back(stretch);
        }
        stretches[stretch];
    }

    int over() const {
        int count = 0;
        for (const auto& [name, part] : stretches) {
            count += part.over;
        }
        return count;
    }

    std::pair<std::string, const Stretch*> worst() const {
        std::pair<std::string, const Stretch*> found{"", nullptr};
        for (const auto& [name, part] : stretches) {
            if (!found.second || part.worstMs > found.second->worstMs) {
                found = {name, &part};
            }
        }
        return found;
    }
};

/// The screens on their layers, in the manager's order.
std::string screensShown() {
    std::string names;
    if (app::App* app = app::App::instance()) {
        for (int i = 0; i < app->screenManager().getScreenCount(); ++i) {
            const std::string& name = app->screenManager().getScreenName(i);
            if (app->screenManager().isScreenShown(name)) {
                names += (names.empty() ? "" : " ") + name;
            }
        }
    }
    return names;
}

class Walk {
public:
    Walk(GameDriver& game, Road& road) : _game(game), _road(road), _window(game.desktop().surface().size()) {}

    void run() {
        _road.enter("loading");
        _game.waitForScreen("title", 60);
        _road.enter("title");
        _game.waitForText("Tap to start");
        _game.run(2);

        _road.enter("map arrival");
        _game.tap(_game.stagePoint());
        MapScreen& map = support::waitForMap(_game);
        _game.waitUntil([&] { return map.avatarMenu() && map.avatarMenu()->y() < app::Config::stageHeight() / 2; },
                        "the driver choice");
        _game.run(1);
        _road.enter("map intro");
        _game.tap(*map.avatarMenu()->buttons().front());
        _game.run(4);
        support::dismissDialogue(_game, map);
        _game.waitUntil([&] { return !map.signs().front()->isLocked() && !map.motion().isScrolling(); },
                        "the first sign to open", 15);
        _game.run(1);

        _road.enter("map dialogue");
        openSign(map, 0);
        support::dismissDialogue(_game, map);
        race("1");

        MapScreen& back = afterRace("1");
        _road.enter("map swipe");
        swipe(back, 1);
        swipe(back, -1);

        // The second sign teaches the wizard as it slides in.
        _road.enter("map wizard");
        openSign(back, 1);
        if (back.dialogue()->visible()) {
            support::dismissDialogue(_game, back);
        }
        _game.waitUntil([&] { return support::wizardIsUp(back); }, "the wizard");
        _game.run(1);
        if (back.wizard()->step() == controls::map::MapWizard::STEP_MASCOT_MENU) {
            _game.tap(*back.wizard()->mascotMenu().cards().front());
            _game.waitUntil([&] { return back.wizard()->step() == controls::map::MapWizard::STEP_ABILITY_MENU; },
                            "the kits");
            _game.run(0.5);
        }
        // On a phone the lesson comes over the wizard.
        if (back.dialogue()->visible()) {
            support::dismissDialogue(_game, back);
        }
        support::hireTheSet(_game, 0);
        race("2");
        MapScreen& last = afterRace("2");

        _road.enter("options");
        auto& options =
            dynamic_cast<views::OptionsScreen&>(*_game.context().getScreen(contexts::OptionsComponent::SCREEN));
        _game.tap(options.plate());
        _game.run(1);
        _road.enter("credits");
        _game.tapText(Locale::text(TEXT_CREDITS));
        _game.waitForScreen("credits");
        _game.run(6);
        _game.tap(_game.stagePoint());
        _game.waitForScreenToGo("credits");
        _game.run(2);
        _road.enter("options");
        if (options.isMenuOpen()) {
            _game.tapText(Locale::text(TEXT_CLOSE));
        }
        _game.run(1);

        _road.enter("resize");
        resize(last, 1.25);
        resize(last, 1);
    }

private:
    /// The first tap on a sign may only choose it; the next one opens it, with a word of its rival or the wizard.
    void openSign(MapScreen& map, std::size_t sign) {
        for (int tries = 0; tries < 3 && !map.dialogue()->visible() && !map.wizard()->visible(); ++tries) {
            _game.tap(*map.signs()[sign]);
            _game.run(1);
        }
    }

    /// The lessons explain themselves as they go; each hint is given time to go before the next is looked for.
    bool dismissHint() {
        if (_game.findText(Locale::text(TEXT_GOT_IT))) {
            _game.tapText(Locale::text(TEXT_GOT_IT));
            _game.run(1);
        }
        return true;
    }

    /// From the map's request to the end of every board.
    void race(const std::string& number) {
        _road.enter("lineup " + number);
        _game.waitForScreen("game_complete", 60);
        _game.run(2.5);
        _game.dismissLineup();
        _road.enter("countdown " + number);
        views::GameScreen& screen = _game.raceScreen();
        _game.waitUntil([&] { return dismissHint() && screen.timerStarted(); }, "the countdown's end", 60);
        _road.enter("race " + number);
        models::Models::instance().setSimAIControlled(models::PID_FIRST, 1);
        models::Models::gameMode().setTimeLeft(RACE_SECONDS);
        _game.waitUntil([&] { return dismissHint() && !models::Models::gameMode().isGamePlaying(); },
                        "every board's end", 120);
    }

    /// From the results back to the map, past its flash and what the race opened.
    MapScreen& afterRace(const std::string& number) {
        _road.enter("results " + number);
        _game.dismissResults(60);
        _road.enter("map return " + number);
        MapScreen& map = support::waitForMap(_game);
        _road.enter("map flash " + number);
        if (_game.runUntil([&] { return map.resultFlash()->isReady(); }, 10)) {
            _game.run(1);
            _game.tap(_game.stagePoint());
            _game.waitUntil([&] { return !map.resultFlash()->visible(); }, "the flash to go");
        }
        _road.enter("map unlocks " + number);
        _game.waitUntil([&] { return !map.motion().isScrolling(); }, "the map to settle");
        _game.run(3);
        return map;
    }

    void swipe(MapScreen& map, int direction) {
        _game.drag(_game.stagePoint(0.5 + direction * 0.3, 0.5), _game.stagePoint(0.5 - direction * 0.3, 0.5), 8);
        _game.waitUntil([&] { return !map.motion().isScrolling(); }, "the map to settle");
        _game.run(1);
        // A mission that is still shut says so.
        if (map.dialogue()->visible()) {
            support::dismissDialogue(_game, map);
        }
    }

    /// The window takes a new size, as a player's drag of its border gives it.
    void resize(MapScreen& map, double scale) {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), static_cast<int>(_window.width * scale),
                          static_cast<int>(_window.height * scale));
        _game.run(1);
        swipe(map, 1);
    }

    GameDriver& _game;
    Road& _road;
    platform::PixelSize _window;
};

/// The road's stretches, each with its frames, those over budget and the worst.
void print(const std::string& layout, const Road& road) {
    const auto [where, worst] = road.worst();
    std::cerr << fmt::format("{}: launch {:.1f} ms; worst {:.1f} ms at {} ({})\n", layout, road.launchMs,
                             worst->worstMs, where, worst->worstScreens);
    for (const std::string& name : road.order) {
        const Road::Stretch& part = road.stretches.at(name);
        std::cerr << fmt::format("  {:<16} {:>5} frames, {:>3} over, worst {:>6.1f} ms ({})\n", name, part.frames,
                                 part.over, part.worstMs, part.worstScreens);
    }
}

/// Walks the road in one layout.
Road walk(Device device) {
    Road road;
    const double start = zintar::util::threadProcessorSeconds() * 1000;
    GameDriver game({.device = device, .config = R"({"puzzle_mode": {"airship_odds": {"normal": 0}}})"});
    game.setRasterising(true);
    // The loading screen takes the host's splash down once it stands in its place.
    const auto splashShown = [&] { return game.isOnScreen("loading") || game.isOnScreen("title"); };
    road.launchMs = zintar::util::threadProcessorSeconds() * 1000 - start;
    bool launched = splashShown();
    game.watchFrames([&](double milliseconds) {
        if (!launched) {
            road.launchMs += milliseconds;
            launched = splashShown();
            return;
        }
        Road::Stretch& part = road.stretches[road.stretch];
        ++part.frames;
        part.over += milliseconds > BUDGET_MS ? 1 : 0;
        if (milliseconds > part.worstMs) {
            part.worstMs = milliseconds;
            part.worstScreens = screensShown();
        }
    });
    Walk(game, road).run();
    game.watchFrames({});
    return road;
}

struct Outcome {
    int over = 0;
    double worstMs = 0;
    double launchMs = 0;
    /// Where the worst frame fell, or what went wrong.
    std::string text;
    bool failed = false;
};

/// Walks in a process of its own, as a player's game runs in one layout: the software renderer keeps what it compiled
/// for one GL context and uses it in the next, which would move the second layout's compiling out of its launch.
Outcome walkApart(Device device) {
    const std::string layout = device == Device::Phone ? "phone" : "desktop";
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        return {.text = "no pipe", .failed = true};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string report;
        Road road;
        try {
            road = walk(device);
            print(layout, road);
            const auto [where, worst] = road.worst();
            report = fmt::format("{} {} {}\n{}", road.over(), worst->worstMs, road.launchMs, where);
        } catch (const std::exception& failure) {
            report = fmt::format("failed\n{}, {}: {}", layout, road.stretch, failure.what());
        }
        [[maybe_unused]] const auto written = write(ends[1], report.data(), report.size());
        _exit(0);
    }
    close(ends[1]);
    std::string report;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = read(ends[0], buffer.data(), buffer.size())) > 0;) {
        report.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const std::size_t line = report.find('\n');
    if (line == std::string::npos || report.starts_with("failed")) {
        return {.text = line == std::string::npos ? layout + ": the walk ended early" : report.substr(line + 1),
                .failed = true};
    }
    Outcome outcome{.text = report.substr(line + 1)};
    std::istringstream(report.substr(0, line)) >> outcome.over >> outcome.worstMs >> outcome.launchMs;
    return outcome;
}

void SmoothJourney(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        std::string label;
        int over = 0;
        double worstMs = 0;
        for (const Device device : {Device::Desktop, Device::Phone}) {
            const std::string layout = device == Device::Phone ? "phone" : "desktop";
            const Outcome outcome = walkApart(device);
            if (outcome.failed) {
                state.SkipWithError(outcome.text.c_str());
                return;
            }
            state.counters["frames_over_budget_" + layout] = outcome.over;
            state.counters["worst_frame_main_ms_" + layout] = outcome.worstMs;
            state.counters["launch_ms_" + layout] = outcome.launchMs;
            over += outcome.over;
            worstMs = std::max(worstMs, outcome.worstMs);
            label +=
                fmt::format("{}{} {:.1f} ms at {}", label.empty() ? "" : "; ", layout, outcome.worstMs, outcome.text);
        }
        state.counters["frames_over_budget"] = over;
        state.counters["worst_frame_main_ms"] = worstMs;
        state.SetLabel(label);
    }
}
BENCHMARK(SmoothJourney)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
