// Feeds a running network match whatever bytes libFuzzer makes. The client may raise its own errors; anything else
// that escapes, a crash, a hang or a growing memory is a fault. Build with the fuzz preset.

#include "support/relay/MatchFeeder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static support::MatchFeeder feeder;
    feeder.feed({data, size});
    return 0;
}
