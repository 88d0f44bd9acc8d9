#pragma once

#include "platform/Bytes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// How the relay seats its clients and how badly it delivers.
struct RelayOptions {
    /// The relay waits for this many join requests, whatever each asks for.
    int clients = 2;
    /// Per client: the seats it drives. Empty shares the five seats out in turn. Its lowest seat is the user's.
    std::vector<int> controlMasks;
    std::int32_t seed = 1;
    /// Every client's stream is cut into pieces of 1 to this many bytes; 0 sends what there is at once.
    int maxPiece = 0;
    /// Per client: a piece waits up to this many milliseconds before it goes. Missing entries are 0.
    std::vector<double> maxDelayMs;
    std::uint64_t faultSeed = 1;
};

/// A minimal match server on 127.0.0.1, on a thread of its own: it seats the clients, forwards every set-up record,
/// ready, tick and checksum message to all the others in the order it got them, and ends every link once a client
/// has left and what was owed to the rest has gone out.
class Relay {
public:
    explicit Relay(RelayOptions options);
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    int port() const;
    /// Blocks until every client has left, and answers false if that took longer than the seconds given.
    bool wait(double seconds);
    /// Per client, in the order they connected: every byte it sent.
    std::vector<platform::Bytes> received() const;
    /// Problems seen in the clients' streams, such as a wrong greeting.
    std::vector<std::string> faults() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace support
