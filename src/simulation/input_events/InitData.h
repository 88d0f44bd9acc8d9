#pragma once

#include <cstdint>
#include <vector>

namespace zintar::util {
class ByteBuffer;
}

namespace simulation {

/// The set-up of one game of one board.
struct InitData {
    /// The same for every player of a race: it decides the map and the cannon's bubbles.
    std::int32_t seed = 0;
    /// Decides the extra bubbles that only this player gets.
    std::int32_t personalSeed = 0;
    int level = 0;
    /// Ability ids, each 0 to 255.
    std::vector<int> abilities;

    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
    bool operator==(const InitData&) const = default;
};

} // namespace simulation
