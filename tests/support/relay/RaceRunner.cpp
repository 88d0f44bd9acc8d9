/*
 * Runs a whole race across processes and compares what the peers saw. `runRace` opens the relay,
 * starts the peers with its port, waits for the links to end and for the processes to exit, and
 * only then reads the record that each left in a temporary folder. `comparableTicks` then gives
 * the limit up to which `firstDifference` may hold two records against each other.
 */
#include "support/relay/RaceRunner.h"

#include "support/host/TempFolder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace support {
namespace {

constexpr double LONGEST_RACE_SECONDS = 600;

pid_t start(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // `posix_spawn` wants pointers to mutable text. They point into `arguments`, which
        // outlives the call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // The null pointer marks the end of the argument list.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The program is taken as a path and not looked up in PATH. The result is an error number,
    // with 0 for success.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("Cannot start " + arguments[0]);
    }
    return pid;
}

} // namespace

RaceResult runRace(const std::string& peerProgram, const RaceSetup& setup) {
    TempFolder folder;
    Relay relay(setup.relay);
    std::vector<pid_t> peers;
    for (int peer = 0; peer < setup.relay.clients; ++peer) {
        // A skill of its own for each peer's seats, so that the boards do not all play alike.
        const double skill = 0.2 + 0.15 * peer;
        // The peer program reads these by position: record file, port, overrides, seed, skill and
        // race length. Peer 2 gets the skill 0.2 + 0.15 * 2 = 0.5.
        peers.push_back(start({peerProgram, (folder.path() / std::to_string(peer)).string(),
                               std::to_string(relay.port()), setup.overrides, std::to_string(setup.seed + peer),
                               std::to_string(skill), std::to_string(setup.raceSeconds)}));
    }
    const bool ended = relay.wait(LONGEST_RACE_SECONDS);
    for (const pid_t pid : peers) {
        if (!ended) {
            // Without the kill, the wait below could hang on a peer that never ends.
            kill(pid, SIGKILL);
        }
        int status = 0;
        // The relay's end shows only that the links are gone. Waiting for the exit makes sure that
        // the record is fully written, and leaves no zombie process.
        waitpid(pid, &status, 0);
    }
    if (!ended) {
        throw std::runtime_error("The race did not end");
    }
    RaceResult result;
    for (int peer = 0; peer < setup.relay.clients; ++peer) {
        result.peers.push_back(PeerRecord::read(folder.path() / std::to_string(peer)));
    }
    result.sent = relay.received();
    result.relayFaults = relay.faults();
    return result;
}

int comparableTicks(const std::vector<PeerRecord>& peers, int latency) {
    int first = -1;
    for (const PeerRecord& peer : peers) {
        if (const int over = peer.firstOver(); over >= 0 && (first < 0 || over < first)) {
            first = over;
        }
    }
    // With the first end at tick 120 and a latency of 3, ticks 0 to 116 are compared. An end
    // within the latency leaves none.
    return first < 0 ? std::numeric_limits<int>::max() : std::max(0, first - latency);
}

std::string firstDifference(const PeerRecord& a, const PeerRecord& b, int ticks) {
    for (const auto& [index, digests] : a.digests) {
        const auto other = b.digests.find(index);
        if (other == b.digests.end()) {
            return "board " + std::to_string(index) + " is missing";
        }
        const auto limit = static_cast<std::size_t>(ticks);
        const std::size_t common = std::min({digests.size(), other->second.size(), limit});
        for (std::size_t tick = 0; tick < common; ++tick) {
            if (digests[tick] != other->second[tick]) {
                return "board " + std::to_string(index) + " differs at tick " + std::to_string(tick);
            }
        }
        // A shorter record matters only below the limit. Lengths of 100 and 90 with a limit of 117
        // report a stop at tick 90; with a limit of 80 they agree.
        if (common < std::min(limit, std::max(digests.size(), other->second.size()))) {
            return "board " + std::to_string(index) + " stops at tick " + std::to_string(common);
        }
    }
    return {};
}

} // namespace support
