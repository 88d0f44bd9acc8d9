#pragma once

#include "foundation/util/CRC32.h"

#include <vector>

namespace simulation {

struct SimConfig;

/// The hooks with which peers compare a board: a checksum of its state, a backlog with one entry for each recent
/// period, and the first tick that disagreed. No state is fed in, so the value is that of an empty checksum.
class Checksums {
public:
    explicit Checksums(const SimConfig& config);

    void reset();

    std::uint32_t current() const { return _state.getValue(); }
    /// Reuses the oldest entry for the current period.
    const zintar::util::CRC32& push();
    const zintar::util::CRC32& forTick(int tick, int currentTick) const;

    int failedTick() const { return _failedTick; }
    /// Only the first failure of a game is kept.
    void setFailed(int tick);

private:
    int _period;
    zintar::util::CRC32 _state;
    std::vector<zintar::util::CRC32> _backlog;
    int _failedTick = -1;
};

} // namespace simulation
