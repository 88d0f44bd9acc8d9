#pragma once

#include "support/relay/PeerRecord.h"
#include "support/relay/Relay.h"

#include <string>
#include <vector>

namespace support {

/// A race of real client processes, seated by a relay on loopback.
struct RaceSetup {
    RelayOptions relay;
    /// Config overrides for every peer, in the dialect.
    std::string overrides = "{}";
    /// Each peer's random source starts from this plus its number.
    std::uint64_t seed = 1;
    double raceSeconds = 20;
};

struct RaceResult {
    /// In the order the peers were started.
    std::vector<PeerRecord> peers;
    /// Per peer, as the relay got them.
    std::vector<platform::Bytes> sent;
    std::vector<std::string> relayFaults;
};

/// Starts the relay and `relay.clients` copies of the peer program, and answers what each saw. Throws for a peer
/// that does not end.
RaceResult runRace(const std::string& peerProgram, const RaceSetup& setup);

/// The first tick from which two records may differ by the rules of the race: `latency` ticks before the first board
/// finished on any peer. The whole race when none finished.
int comparableTicks(const std::vector<PeerRecord>& peers, int latency);

/// The first difference of two peers' boards below `ticks`, as text, or empty.
std::string firstDifference(const PeerRecord& a, const PeerRecord& b, int ticks);

} // namespace support
