#include "support/relay/MatchFeeder.h"

#include <gmock/gmock.h>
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
        std::string error;
        EXPECT_NO_THROW(error = feeder.feed(input));
        // The names say what each did when it was found; a board that plays differently may change that.
        EXPECT_THAT(error, testing::AnyOf("", "Malformed message!", "Oops", testing::StartsWith("Oops Got:"),
                                          "CRC failed", "Version mismatch", "Too many messages waiting!"));
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

TEST(FuzzCasesTest, TheFeederReachesAMatchInPlay) {
    support::MatchFeeder feeder;
    // Ten ticks without events for every peer's seat, then the server hangs up.
    platform::Bytes input{2};
    for (int tick = 0; tick < 10; ++tick) {
        input.insert(input.end(), {0, 0});
    }
    EXPECT_EQ(feeder.feed(input), "");
    EXPECT_EQ(feeder.peerBoardTick(), 9);
    EXPECT_TRUE(feeder.cancelled());
}

} // namespace
