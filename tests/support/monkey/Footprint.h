#pragma once

#include "support/graphics/OffscreenMedia.h"

#include <cstdint>
#include <iosfwd>

namespace support {

/// What the running game holds: the counts that a leak would make climb, and the memory of the process.
struct Footprint {
    std::int64_t textures = 0;
    /// The megabytes of their largest levels, as the GPU holds them.
    double textureMb = 0;
    std::int64_t nodes = 0;
    std::int64_t listeners = 0;
    std::int64_t subscriptions = 0;
    std::int64_t channels = 0;
    std::int64_t soundBuffers = 0;
    double residentMb = 0;
    /// What the program has taken from the heap and not given back.
    double heapMb = 0;

    static Footprint of(OffscreenMedia& media);
};

std::ostream& operator<<(std::ostream& out, const Footprint& footprint);

/// Resident memory of this process, in megabytes.
double residentMegabytes();
/// What the live texture pages hold, in megabytes: their largest levels, as the GPU holds them.
double textureMegabytes();
/// What the program has taken from the heap, in megabytes.
double heapMegabytes();

} // namespace support
