// Plays every mission of the campaign with an AI in the user's seat, at the strengths of a beginner, a practised player
// and an expert, and prints what a player of each strength gets out of it. Every mission and strength is raced in a
// process of its own, a few at a time, since the models are one per process.
//
//   plimbo_balance [--races N] [--jobs J] [--groups normal,hard] [--skills 0.1,0.4,0.7] [--missions 1,2]
//                  [--by-puzzle yes]
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/player_stats/PlayerStatsSet.h"
#include "support/models/ModelWorld.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using models::Models;

constexpr int MISSIONS = 7;
constexpr int PUZZLES_PER_MISSION = 5;
/// Shots a minute that a person can keep up, and the shortest and longest race that the campaign wants.
constexpr double FASTEST_HAND = 60;
constexpr double SHORTEST_RACE = 60;
constexpr double LONGEST_RACE = 150;

struct Strength {
    const char* name;
    double skill;
};

/// The user's seat at about 20, 35 and 50 shots a minute. The skill sets the pace; see the table's own column.
std::array<Strength, 3> strengths{{{"beginner", 0.2}, {"practised", 0.55}, {"expert", 0.69}}};

struct Case {
    std::string group;
    int mission = 0;
    int strength = 0;
    /// One puzzle of the mission, from 1, or 0 for all five in turn.
    int puzzle = 0;
};

/// Sums over the races of one case. Plain numbers only, since it travels through a pipe.
struct Tally {
    int races = 0;
    int starred = 0;
    int won = 0;
    int places = 0;
    int worstPlace = 0;
    int inLength = 0;
    int coins = 0;
    int gems = 0;
    double seconds = 0;
    double shortest = 1e9;
    double longest = 0;
    double userShots = 0;
    double rivalShots = 0;
    double fastestRival = 0;
    bool failed = false;
};

Tally race(const Case& job, int races) {
    Tally tally;
    support::ModelWorld world;
    const double skill = strengths[job.strength].skill;
    for (int k = 0; k < races; ++k) {
        const int puzzle = job.puzzle > 0 ? job.puzzle - 1 : k % PUZZLES_PER_MISSION;
        world.startPuzzle(job.group, PUZZLES_PER_MISSION * job.mission + 1 + puzzle);
        Models::instance().setSimAIControlled(models::PID_USER, skill);
        const double length = world.runToEnd();
        const models::PlayerStatsSet& stats = Models::playerStats();
        const models::PuzzleMode& mode = Models::puzzleMode();
        const int place = stats.playerPosition(models::PID_USER) + 1;
        ++tally.races;
        tally.starred += mode.starsRating() > 0 ? 1 : 0;
        tally.won += place == 1 ? 1 : 0;
        tally.places += place;
        tally.worstPlace = std::max(tally.worstPlace, place);
        // A race that runs out of time ends on the tick after its limit.
        tally.inLength += length >= SHORTEST_RACE - 1 && length <= LONGEST_RACE + 1 ? 1 : 0;
        tally.coins += mode.lastCoinPopped() + mode.lastCoinBonus();
        tally.gems += mode.lastGemPopped() + mode.lastGemBonus();
        tally.seconds += length;
        tally.shortest = std::min(tally.shortest, length);
        tally.longest = std::max(tally.longest, length);
        tally.userShots += stats.getPlayer(models::PID_USER)->shotsFired() * 60 / length;
        for (int id = models::PID_USER + 1; id <= models::PID_LAST; ++id) {
            const double pace = stats.getPlayer(id)->shotsFired() * 60 / length;
            tally.rivalShots += pace / (models::SEAT_COUNT - 1);
            tally.fastestRival = std::max(tally.fastestRival, pace);
        }
    }
    return tally;
}

/// Races one case in a child process, which writes its tally to `out`.
pid_t spawn(const Case& job, int races, int out) {
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    Tally tally;
    try {
        tally = race(job, races);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s mission %d: %s\n", job.group.c_str(), job.mission + 1, error.what());
        tally.failed = true;
    }
    const bool written = write(out, &tally, sizeof tally) == static_cast<ssize_t>(sizeof tally);
    _exit(written && !tally.failed ? 0 : 1);
}

struct Options {
    int races = 100;
    int jobs = 4;
    std::vector<std::string> groups{"normal", "hard"};
    std::vector<int> missions{1, 2, 3, 4, 5, 6, 7};
    bool byPuzzle = false;
};

/// Exits with a message, as CLI11 does, for a flag it cannot read.
Options readOptions(int argc, char** argv) {
    Options options;
    std::vector<double> skills;
    std::string byPuzzle = "no";
    CLI::App flags("Races the campaign with an AI in the user's seat and prints its balance table.", "plimbo_balance");
    flags.add_option("--races", options.races, "Races of each mission and strength")->check(CLI::Range(1, 100000));
    flags.add_option("--jobs", options.jobs, "Processes at once")->check(CLI::Range(1, 256));
    flags.add_option("--groups", options.groups, "Puzzle groups")->delimiter(',');
    flags.add_option("--missions", options.missions, "Missions, from 1")
        ->delimiter(',')
        ->check(CLI::Range(1, MISSIONS));
    flags.add_option("--skills", skills, "Skills of the beginner, the practised player and the expert")
        ->delimiter(',')
        ->expected(1, static_cast<int>(strengths.size()))
        ->check(CLI::Range(0.0, 1.0));
    flags.add_option("--by-puzzle", byPuzzle, "A line for every puzzle")->check(CLI::IsMember({"yes", "no"}));
    try {
        flags.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::exit(flags.exit(error));
    }
    for (std::size_t s = 0; s < skills.size(); ++s) {
        strengths[s].skill = skills[s];
    }
    options.byPuzzle = byPuzzle == "yes";
    return options;
}

void print(const Case& job, const Tally& tally) {
    const double n = std::max(tally.races, 1);
    const std::string mission = job.puzzle > 0 ? std::to_string(job.mission + 1) + "." + std::to_string(job.puzzle)
                                               : std::to_string(job.mission + 1);
    std::printf("%-6s %7s  %-9s %5.0f %7.0f%% %6.0f%% %5.2f %5d %6.0f %5.0f-%-5.0f %5.0f%% %6.0f %5.2f %8.1f %8.1f%s\n",
                job.group.c_str(), mission.c_str(), strengths[job.strength].name, tally.userShots / n,
                100 * tally.starred / n, 100 * tally.won / n, tally.places / n, tally.worstPlace, tally.seconds / n,
                tally.shortest, tally.longest, 100 * tally.inLength / n, tally.coins / n, tally.gems / n,
                tally.rivalShots / n, tally.fastestRival, tally.fastestRival > FASTEST_HAND ? "  too fast" : "");
}

} // namespace

int main(int argc, char** argv) {
    const Options options = readOptions(argc, argv);
    std::vector<Case> cases;
    for (const std::string& group : options.groups) {
        for (const int mission : options.missions) {
            for (int strength = 0; strength < static_cast<int>(strengths.size()); ++strength) {
                if (!options.byPuzzle) {
                    cases.push_back({group, mission - 1, strength});
                    continue;
                }
                for (int puzzle = 1; puzzle <= PUZZLES_PER_MISSION; ++puzzle) {
                    cases.push_back({group, mission - 1, strength, puzzle});
                }
            }
        }
    }

    std::map<pid_t, std::pair<std::size_t, int>> running;
    std::vector<Tally> tallies(cases.size());
    bool failed = false;
    const auto reap = [&] {
        int status = 0;
        const pid_t pid = wait(&status);
        const auto [index, in] = running.at(pid);
        running.erase(pid);
        const bool read = ::read(in, &tallies[index], sizeof(Tally)) == static_cast<ssize_t>(sizeof(Tally));
        close(in);
        failed |= !read || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    };
    std::fflush(stdout);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        if (static_cast<int>(running.size()) >= options.jobs) {
            reap();
        }
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0) {
            std::perror("pipe");
            return 1;
        }
        const pid_t pid = spawn(cases[index], options.races, pipe[1]);
        close(pipe[1]);
        running[pid] = {index, pipe[0]};
    }
    while (!running.empty()) {
        reap();
    }

    std::printf("%d races to a line; place 1 to 5; a star is a place in the first three; length in seconds\n",
                options.races);
    std::printf("group  mission  strength  shots  starred    won place worst length  range      1-2.5m  coins  gems "
                "rival/min  fastest\n");
    for (std::size_t index = 0; index < cases.size(); ++index) {
        print(cases[index], tallies[index]);
    }
    return failed ? 1 : 0;
}
