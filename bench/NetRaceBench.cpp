#include "support/relay/RaceRunner.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int LATENCY = 12;

/// Whole races of real peer processes over a relay, each on the level's own time limit. Boards may differ from
/// `latency` ticks before the first finish on, since each peer sees that finish at different ticks of the others;
/// this counts how often that changed the final standings, or left a peer waiting for ticks that never came.
void NetworkRaces(benchmark::State& state) {
    const auto peers = static_cast<int>(state.range(0));
    int races = 0;
    int standingsDiffered = 0;
    int cancelled = 0;
    int boardsDiffered = 0;
    int finishedEarly = 0;
    for ([[maybe_unused]] auto race : state) {
        ++races;
        support::RaceSetup setup;
        setup.relay.clients = peers;
        setup.relay.seed = races * 7919;
        setup.relay.maxPiece = 64;
        setup.relay.faultSeed = races;
        for (int peer = 0; peer < peers; ++peer) {
            setup.relay.maxDelayMs.push_back(0.02 * peer);
        }
        setup.overrides = R"({"network": {"latency": )" + std::to_string(LATENCY) + "}}";
        setup.seed = 1000 * races;
        setup.raceSeconds = 0;
        const support::RaceResult result = support::runRace(NET_PEER, setup);

        const auto& first = result.peers.front();
        const bool anyCancelled =
            std::ranges::any_of(result.peers, [](const auto& peer) { return peer.end != "over"; });
        const bool differed = std::ranges::any_of(
            result.peers, [&](const auto& peer) { return peer.end != "over" || peer.standings != first.standings; });
        const int ticks = support::comparableTicks(result.peers, LATENCY);
        boardsDiffered += std::ranges::any_of(
            result.peers, [&](const auto& peer) { return !support::firstDifference(first, peer, ticks).empty(); });
        cancelled += anyCancelled;
        standingsDiffered += differed;
        // A board that ended before the clock ran out: the case in which the peers may part.
        const int lastTick = static_cast<int>(first.digests.begin()->second.size()) - 1;
        finishedEarly += first.firstOver() >= 0 && first.firstOver() < lastTick - LATENCY;
    }
    state.counters["standings_differed"] = standingsDiffered;
    state.counters["cancelled"] = cancelled;
    state.counters["boards_differed_early"] = boardsDiffered;
    state.counters["first_finish_before_time"] = finishedEarly;
}
BENCHMARK(NetworkRaces)->ArgNames({"peers"})->Arg(2)->Arg(5)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
