// Feeds a running network match whatever bytes libFuzzer makes. The client may raise its own errors; anything else
// that escapes, a crash, a hang or a growing memory is a fault. Build with the fuzz preset (clang 19 and libFuzzer),
// then run, for instance:
//
//   cmake --preset fuzz && cmake --build build/fuzz --target net_fuzz
//   build/fuzz/bin/net_fuzz -max_total_time=600 -timeout=10 -rss_limit_mb=2048 corpus/ tests/net/fuzz_cases/
//
// and copy what it reports into tests/net/fuzz_cases, where an ordinary test replays every file.

#include "support/relay/MatchFeeder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static support::MatchFeeder feeder;
    feeder.feed({data, size});
    return 0;
}
