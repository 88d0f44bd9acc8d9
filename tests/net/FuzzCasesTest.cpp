#include "support/relay/MatchFeeder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

/// What the fuzzer found, kept: every input must end in one of the client's own errors or go on, and never crash.
TEST(FuzzCasesTest, EveryKeptInputEndsCleanly) {
    support::MatchFeeder feeder;
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CASES)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const platform::Bytes input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_NO_THROW(feeder.feed(input));
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

} // namespace
