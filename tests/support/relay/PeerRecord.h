#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace simulation {
class Sim;
}

namespace support {

/// A digest of everything that a board shows and that decides its future: the grid, every bubble, the cannon, the
/// scroll and both random sources.
std::uint64_t boardDigest(const simulation::Sim& board);

/// What one peer saw of a network race, as its process writes it for the test that started it.
struct PeerRecord {
    /// "over", "cancelled", "error" or "stalled".
    std::string end;
    /// The error's text, for an end in error.
    std::string error;
    /// Per network index: the digest after each tick, from tick 0 on.
    std::map<int, std::vector<std::uint64_t>> digests;
    /// Per network index: the tick whose update ended the board's game, or -1.
    std::map<int, int> overAt;
    /// Network indexes, the leader first.
    std::vector<int> standings;

    /// The earliest tick at which any board's game ended, or -1.
    int firstOver() const;

    void write(const std::filesystem::path& path) const;
    /// Throws for a file that cannot be read.
    static PeerRecord read(const std::filesystem::path& path);
};

} // namespace support
