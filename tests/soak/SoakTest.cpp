// A few minutes of a seeded monkey in each layout, from a new profile and from one part-way down the line. Any
// uncaught error fails the test, and wherever the monkey stops a player must still be able to find a race.

#include "support/monkey/Monkey.h"
#include "support/monkey/Profiles.h"
#include "support/monkey/RaceGuide.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using support::Device;
using support::GameDriver;
using support::Monkey;

constexpr double MONKEY_SECONDS = 240;

struct MonkeyRun {
    Device device;
    bool midway;
    std::uint64_t seed;
};

class Soak : public testing::TestWithParam<MonkeyRun> {};

TEST_P(Soak, AMonkeyPlaysAndARaceCanStillBeStartedWhereItStops) {
    const MonkeyRun& run = GetParam();
    GameDriver game({.device = run.device,
                     .profile = run.midway ? support::midwayProfile : std::function<void(models::PuzzleModeModule&)>{},
                     .seed = run.seed});
    Monkey monkey(game, run.seed);
    monkey.play(MONKEY_SECONDS);
    std::ostringstream tally;
    tally << monkey.tally();
    RecordProperty("monkey", tally.str());
    EXPECT_GT(monkey.tally().buttonTaps, 20) << tally.str();
    EXPECT_GE(monkey.tally().maps, 1) << tally.str();

    EXPECT_TRUE(support::leadIntoRace(game, monkey)) << tally.str() << "\nOn screen:" << game.describeScreen();
}

INSTANTIATE_TEST_SUITE_P(Runs, Soak,
                         testing::Values(MonkeyRun{Device::Desktop, false, 1}, MonkeyRun{Device::Phone, false, 2},
                                         MonkeyRun{Device::Desktop, true, 3}, MonkeyRun{Device::Phone, true, 4}),
                         [](const auto& info) {
                             return testing::PrintToString(info.param.device) + (info.param.midway ? "Midway" : "New");
                         });

} // namespace
