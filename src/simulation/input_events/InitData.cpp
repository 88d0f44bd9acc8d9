/*
 * Writes and reads a game's set-up: three 32-bit numbers, an ability count, then one byte per
 * ability. Both functions must keep the same order and widths.
 */
#include "simulation/input_events/InitData.h"

#include "foundation/util/ByteBuffer.h"

namespace simulation {

void InitData::serialize(zintar::util::ByteBuffer& bytes) const {
    bytes.write32(seed);
    bytes.write32(personalSeed);
    bytes.write32(level);
    bytes.write8(std::ssize(abilities));
    for (const int ability : abilities) {
        bytes.write8(ability);
    }
}

bool InitData::deserialize(zintar::util::ByteBuffer& bytes) {
    seed = bytes.readI32();
    personalSeed = bytes.readI32();
    level = bytes.readI32();
    // Any earlier list is replaced, so an object can be read into again.
    abilities.resize(bytes.readU8());
    for (int& ability : abilities) {
        ability = bytes.readU8();
    }
    return true;
}

} // namespace simulation
