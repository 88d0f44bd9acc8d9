/*
 * Runs whole races between several peers over real TCP and checks that they all simulate the same
 * thing. roughRace builds a relay that cuts and delays the streams, and expectSameRace judges the
 * result from the bytes sent and the digests recorded. LATENCY goes into both the setup and the
 * choice of ticks to compare, so the two must stay the same value.
 */
#include "support/relay/RaceRunner.h"

#include <gtest/gtest.h>

namespace {

using support::RaceResult;
using support::RaceSetup;

constexpr int LATENCY = 6;

RaceSetup roughRace(int clients, std::uint64_t seed) {
    RaceSetup setup;
    setup.relay.clients = clients;
    setup.relay.seed = static_cast<std::int32_t>(seed * 7919);
    setup.relay.maxPiece = 7;
    for (int client = 0; client < clients; ++client) {
        // With five clients the values run 0, 0.05, 0.1, 0.15 and 0.2.
        setup.relay.maxDelayMs.push_back(0.05 * client);
    }
    setup.relay.faultSeed = seed;
    setup.overrides = R"({"network": {"latency": )" + std::to_string(LATENCY) + "}}";
    setup.seed = seed * 100;
    setup.raceSeconds = 15;
    return setup;
}

void expectSameRace(const RaceResult& race) {
    EXPECT_TRUE(race.relayFaults.empty());
    for (const platform::Bytes& sent : race.sent) {
        // Over real TCP: the greeting, then the join request for five.
        const std::string greeting = "<XXXXXX-XXXX-XXXXXXX/>";
        // Ends the check early when too little was sent, since the iterators below reach up to
        // byte 28.
        ASSERT_GE(sent.size(), greeting.size() + 6);
        EXPECT_EQ(platform::asText(platform::ByteView(sent).first(greeting.size())), greeting);
        EXPECT_EQ(platform::Bytes(sent.begin() + 22, sent.begin() + 28), (platform::Bytes{0, 0, 0, 2, 0, 5}));
    }
    for (const support::PeerRecord& peer : race.peers) {
        EXPECT_EQ(peer.end, "over") << peer.error;
        EXPECT_EQ(peer.digests.size(), 5U);
        for (const auto& [index, digests] : peer.digests) {
            // Every board plays: its state changes through the race.
            EXPECT_GT(std::set(digests.begin(), digests.end()).size(), digests.size() / 2) << "board " << index;
        }
    }
    const int ticks = support::comparableTicks(race.peers, LATENCY);
    // Peer 0 is the reference: peers that each equal it over these ticks also equal one another.
    for (std::size_t peer = 1; peer < race.peers.size(); ++peer) {
        EXPECT_EQ(support::firstDifference(race.peers[0], race.peers[peer], ticks), "") << "peer " << peer;
    }
}

class RaceTest : public testing::TestWithParam<int> {};

// Frames cut at arbitrary bytes, and each peer's stream slower than the one before.
TEST_P(RaceTest, EveryPeerPlaysTheSameRace) {
    const RaceResult race = support::runRace(NET_PEER, roughRace(GetParam(), 3));
    // expectSameRace loops over whatever peers it is given, so a short list would pass there
    // unnoticed.
    ASSERT_EQ(race.peers.size(), static_cast<std::size_t>(GetParam()));
    expectSameRace(race);
}

INSTANTIATE_TEST_SUITE_P(Peers, RaceTest, testing::Values(2, 5));

} // namespace
