// One peer of a network race, for the tests that seat several on a relay: every seat it drives is played by an AI,
// and what it saw of the race goes to a record file.
//
//   net_peer <record file> <relay port> <overrides> <random seed> <skill> <race seconds>
//
// With race seconds of 0, the level's own time limit holds.

#include "app/Config.h"
#include "app/Publisher.h"
#include "foundation/janitor/Janitor.h"
#include "models/Models.h"
#include "models/game_modes/NetworkMode.h"
#include "models/synchronizers/NetworkSynchronizer.h"
#include "support/models/ModelWorld.h"
#include "support/relay/PeerRecord.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

namespace {

using app::Publisher;
using models::Models;
using models::Synchronizer;

/// Each frame may run this many ticks, so that a peer that waits catches up quickly.
constexpr int TICKS_PER_FRAME = 4;
constexpr auto LONGEST_RACE = std::chrono::seconds(300);
constexpr auto LINGER = std::chrono::milliseconds(100);

struct Options {
    std::string recordFile;
    int port = 0;
    std::string overrides;
    std::uint64_t seed = 1;
    double skill = 0.5;
    double raceSeconds = 30;
};

void play(const Options& options, support::PeerRecord& record) {
    const std::string network = R"({"network": {"host": "127.0.0.1", "port": )" + std::to_string(options.port) + "}}";
    support::ModelWorld world(options.overrides);
    app::Config::instance().mergeText(network);
    world.network().real = true;
    world.random().seed(options.seed);
    Models::instance().setGameMode(models::GM_NETWORK);
    auto& mode = static_cast<models::NetworkMode&>(Models::gameMode());
    models::NetworkSynchronizer& synchronizer = mode.networkSynchronizer();

    zintar::janitor::Janitor janitor;
    bool setUp = false;
    janitor.subscribe(Publisher::MODEL_GAME_SYNC_COMPLETE, [&] { setUp = true; });
    // Every peer cuts the race alike, before the first tick.
    janitor.subscribe(Publisher::MODEL_GAME_START, [&] {
        if (options.raceSeconds > 0) {
            mode.setTimeLeft(options.raceSeconds);
        }
    });
    janitor.subscribe(Publisher::MODEL_SIM_CHANGED, [&](const simulation::Sim& board) {
        record.digests[board.networkIndex()].push_back(support::boardDigest(board));
        if (board.gameOver() && !record.overAt.contains(board.networkIndex())) {
            record.overAt[board.networkIndex()] = board.currentTick();
        }
    });

    mode.initializeGame();
    const double frameSeconds = TICKS_PER_FRAME * Models::simConfig().deltaTime();
    const auto start = std::chrono::steady_clock::now();
    bool readied = false;
    while (synchronizer.state() != Synchronizer::STATE_GAME_OVER &&
           synchronizer.state() != Synchronizer::STATE_CANCELLED) {
        if (setUp && !readied) {
            synchronizer.setUserAIControlled(options.skill);
            mode.setReady();
            readied = true;
        }
        const int before = mode.players().front()->sim().currentTick();
        world.advance(frameSeconds * 1000);
        Models::instance().update(frameSeconds);
        if (mode.players().front()->sim().currentTick() == before) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (std::chrono::steady_clock::now() - start > LONGEST_RACE) {
            record.end = "stalled";
            return;
        }
    }
    record.end = synchronizer.state() == Synchronizer::STATE_GAME_OVER ? "over" : "cancelled";
    // The last ticks are still on their way out; a game would go on running, and so they would leave.
    for (const auto end = std::chrono::steady_clock::now() + LINGER; std::chrono::steady_clock::now() < end;) {
        world.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const models::PlayerStats* stats : Models::playerStats().list()) {
        record.standings.push_back(mode.getPlayer(stats->id())->sim().networkIndex());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: net_peer <record file> <relay port> <overrides> <random seed> <skill> <race seconds>\n";
        return 2;
    }
    const Options options{argv[1],           std::stoi(argv[2]), argv[3], std::stoull(argv[4]), std::stod(argv[5]),
                          std::stod(argv[6])};
    support::PeerRecord record;
    try {
        play(options, record);
    } catch (const std::exception& error) {
        record.end = "error";
        record.error = error.what();
    }
    record.write(options.recordFile);
    return 0;
}
