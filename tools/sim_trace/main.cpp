/*
 * Command line front end that plays either one scenario file or games made up from seeds, and
 * prints their traces. main first offers the arguments to readRandomGames; if that declines, a
 * sole argument that is not an option is taken as a scenario path. Exit codes are 0 for success, 1
 * for a failed run or output, and 2 for wrong usage.
 */
#include "sim_trace/RandomGame.h"
#include "sim_trace/Scenario.h"
#include "sim_trace/Trace.h"

#include <fmt/core.h>

#include <charconv>
#include <iostream>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view USAGE = R"(Usage: sim_trace SCENARIO.json
       sim_trace --random SEED [--games N] CONFIG...
Plays a scripted game of one board and prints what each tick did.
With --random, the game is made up from SEED (not 0) over the "sim" group of the configuration files, merged in
order. With --games, N games are played, from SEED on, and each prints one line: its seed, its end and a hash of
its trace; --random with that seed alone prints the whole trace.
)";

// The whole text must be a decimal number that fits 32 bits: "12x" stops before the end, while ""
// and "3000000000" set an error, and all three give none.
std::optional<std::int32_t> number(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::uint64_t fnv1a64(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : text) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    }
    return hash;
}

/// The random games of `--random`, or none when the arguments are not theirs.
struct RandomGames {
    std::int32_t seed = 0;
    // Stays 0 without --games, which makes playRandomGames print the whole trace of the one seed.
    std::int32_t games = 0;
    std::vector<std::filesystem::path> configFiles;
};

std::optional<RandomGames> readRandomGames(const std::vector<std::string_view>& arguments) {
    if (arguments.size() < 3 || arguments[0] != "--random") {
        return std::nullopt;
    }
    RandomGames games;
    const auto seed = number(arguments[1]);
    if (!seed || *seed == 0) {
        return std::nullopt;
    }
    games.seed = *seed;
    std::size_t next = 2;
    if (arguments[next] == "--games") {
        const auto count = arguments.size() > next + 1 ? number(arguments[next + 1]) : std::nullopt;
        // The last seed played is seed + count - 1, summed in 64 bits so that the check itself
        // cannot overflow. Seed 2147483647 passes with a count of 1 and is refused with 2.
        if (!count || *count < 1 || std::int64_t{*seed} + *count - 1 > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        games.games = *count;
        next += 2;
    }
    games.configFiles.assign(arguments.begin() + static_cast<std::ptrdiff_t>(next), arguments.end());
    return games.configFiles.empty() ? std::nullopt : std::optional(games);
}

void playRandomGames(const RandomGames& games) {
    const auto config = sim_trace::readSimConfig(games.configFiles);
    if (games.games == 0) {
        std::cout << sim_trace::trace(sim_trace::randomGame(config, games.seed));
        return;
    }
    for (std::int32_t game = 0; game < games.games; ++game) {
        const std::int32_t seed = games.seed + game;
        const sim_trace::Scenario scenario = sim_trace::randomGame(config, seed);
        const std::string trace = sim_trace::trace(scenario);
        // The closing line is the last to contain "end ", so the search from the back finds its
        // start. Its newline is cut off below, as the hash still has to follow on the same line.
        const std::string_view last = std::string_view(trace).substr(trace.rfind("end "));
        std::cout << fmt::format("seed {} level {} {} fnv {:016x}\n", seed, scenario.initData().level,
                                 last.substr(0, last.size() - 1), fnv1a64(trace));
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<RandomGames> games = readRandomGames(arguments);
    if (!games && (arguments.size() != 1 || arguments[0].starts_with("--"))) {
        std::cerr << USAGE;
        return 2;
    }
    try {
        if (games) {
            playRandomGames(*games);
        } else {
            std::cout << sim_trace::trace(sim_trace::Scenario(arguments[0]));
        }
        // Flushing first lets a failed write show in the stream's state, and so in the exit code.
        std::cout << std::flush;
        return std::cout ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "sim_trace: " << error.what() << '\n';
        return 1;
    }
}
