// Long runs that no CI job has time for. `plimbo_soak --hours 5 --device phone` lets a seeded monkey play for hours
// of game time and then leads the game into a race; `plimbo_soak --races 50` plays races back to back through the map
// and prints what the game holds each time it is back there. Either exits 1 on an uncaught error or a failed check.

#include "controls/map/CharacterDialogue.h"
#include "controls/map/ResultFlash.h"
#include "foundation/localization/Locale.h"
#include "models/Ids.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "support/monkey/Footprint.h"
#include "support/monkey/Monkey.h"
#include "support/monkey/Profiles.h"
#include "support/monkey/RaceGuide.h"
#include "views/map/MapScreen.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ostream.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

using support::Footprint;
using support::GameDriver;
using support::Monkey;

constexpr int TEXT_GOT_IT = 1018;

struct Options {
    support::Device device = support::Device::Desktop;
    std::uint64_t seed = 1;
    double hours = 0;
    double reportMinutes = 10;
    int races = 0;
    double raceSeconds = 45;
    bool midway = false;
};

std::function<void(models::PuzzleModeModule&)> profileOf(const Options& options) {
    if (options.midway) {
        return support::midwayProfile;
    }
    return {};
}

template <class T>
std::string text(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

double wallSeconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int runMonkey(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    GameDriver game({.device = options.device, .profile = profileOf(options), .seed = options.seed});
    game.desktop().gpu().setFreesDeletedTextures(true);
    Monkey monkey(game, options.seed);
    const double total = options.hours * 3600;
    while (monkey.tally().gameSeconds < total) {
        monkey.play(std::min(options.reportMinutes * 60, total - monkey.tally().gameSeconds));
        fmt::print("[{:.0f} s] {}\n    {}\n", wallSeconds(start), text(monkey.tally()), text(Footprint::of(game)));
        std::fflush(stdout);
    }
    if (!support::leadIntoRace(game, monkey)) {
        fmt::print("No race could be started after the monkey. On screen:{}\n", game.describeScreen());
        return 1;
    }
    fmt::print("A race was started after the monkey. {}\n", text(monkey.tally()));
    return 0;
}

/// Back on the map after a race and its results, with the flash and dialogues dismissed and the music going.
void settleOnMap(GameDriver& game, Monkey& monkey) {
    // The results wait for a tap.
    game.waitUntil(
        [&] {
            if (game.isOnScreen("game_complete")) {
                game.tap(game.stagePoint());
            }
            return game.isOnScreen("map");
        },
        "the map", 120);
    auto& map = dynamic_cast<views::map::MapScreen&>(*game.context().getScreen("map"));
    game.waitUntil([&] { return map.isScreenReady(); }, "the map to fade in");
    monkey.idle(3);
    for (int tries = 0; tries < 10 && (map.resultFlash()->visible() || map.dialogue()->visible()); ++tries) {
        game.tap(game.stagePoint());
        monkey.idle(1);
    }
    monkey.idle(3);
}

int runRaces(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    // No airship: it would come on some visits and not on others.
    GameDriver game({.device = options.device,
                     .config = R"({"puzzle_mode": {"airship_odds": {"normal": 0, "hard": 0}}})",
                     .profile = profileOf(options),
                     .seed = options.seed});
    game.desktop().gpu().setFreesDeletedTextures(true);
    Monkey monkey(game, options.seed);
    std::vector<Footprint> footprints;
    for (int race = 1; race <= options.races; ++race) {
        if (!support::leadIntoRace(game, monkey)) {
            fmt::print("Race {} could not be started. On screen:{}\n", race, game.describeScreen());
            return 1;
        }
        models::Models::instance().setSimAIControlled(models::PID_FIRST, 1);
        models::Models::gameMode().setTimeLeft(options.raceSeconds);
        game.waitUntil(
            [&] {
                // Some races stop to teach a special bubble.
                if (scene::Node* lesson = game.findText(zintar::localization::Locale::text(TEXT_GOT_IT))) {
                    game.tap(*lesson);
                }
                return !models::Models::gameMode().isGamePlaying();
            },
            "the race to end", options.raceSeconds + 120);
        settleOnMap(game, monkey);
        footprints.push_back(Footprint::of(game));
        if (std::getenv("PLIMBO_SOAK_TRIM")) {
            malloc_trim(0);
            fmt::print("trimmed: {:.1f} MB\n", support::residentMegabytes());
        }
        fmt::print("[{:.0f} s] race {}: {}\n", wallSeconds(start), race, text(footprints.back()));
        std::fflush(stdout);
    }
    // The first visits load what later ones reuse; from the fifth on, nothing may climb.
    constexpr std::size_t WARM = 4;
    // The map's pieces differ by a few between visits, with the signs and mascots that have opened.
    constexpr std::int64_t NODE_SWAY = 10;
    if (footprints.size() <= WARM) {
        return 0;
    }
    const Footprint& first = footprints[WARM];
    const Footprint& last = footprints.back();
    const bool level = last.textures <= first.textures && last.listeners <= first.listeners &&
                       last.subscriptions <= first.subscriptions && last.channels <= first.channels &&
                       last.soundBuffers <= first.soundBuffers && last.nodes <= first.nodes + NODE_SWAY;
    fmt::print("After race {}: {}\nAfter race {}: {}\n{}\n", WARM + 1, text(first), footprints.size(), text(last),
               level ? "The counts returned to their level." : "The counts climbed.");
    return level ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Long runs of the game in virtual time"};
    Options options;
    const std::map<std::string, support::Device> devices{
        {"desktop", support::Device::Desktop}, {"phone", support::Device::Phone}, {"tablet", support::Device::Tablet}};
    app.add_option("--device", options.device, "desktop, phone or tablet")
        ->transform(CLI::CheckedTransformer(devices, CLI::ignore_case));
    app.add_option("--seed", options.seed, "of the monkey and of the game's chance");
    app.add_option("--hours", options.hours, "of game time for the monkey");
    app.add_option("--report-minutes", options.reportMinutes, "of game time between reports");
    app.add_flag("--midway", options.midway, "to start from a profile with the first puzzles won");
    app.add_option("--races", options.races, "to play back to back through the map");
    app.add_option("--race-seconds", options.raceSeconds, "that each of those races lasts at most");
    CLI11_PARSE(app, argc, argv);
    try {
        return options.races > 0 ? runRaces(options) : runMonkey(options);
    } catch (const std::exception& error) {
        fmt::print("Uncaught: {}\n", error.what());
        return 1;
    }
}
