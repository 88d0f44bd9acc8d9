#include "app/Publisher.h"
#include "contexts/Flow.h"
#include "models/Models.h"
#include "shell/App.h"
#include "support/game/GameDriver.h"

#include <gtest/gtest.h>

namespace {

using support::Device;
using support::GameDriver;

class StartUpJourney : public testing::TestWithParam<Device> {};

TEST_P(StartUpJourney, FromTheSplashThroughTheCreditsToTheMap) {
    GameDriver game({.device = GetParam()});
    game.waitForScreen("loading");
    game.snap("journey-loading");

    game.waitForScreenToGo("loading");
    game.waitForScreen("title");
    game.waitForScreen("backdrop");
    game.run(2);
    game.snap("journey-title");

    // The options menu opens the credits by this signal.
    game.context().sendSignal(contexts::SIGNAL_OPTION_CREDITS_CLICKED);
    game.waitForScreen("credits");
    game.run(6);
    game.snap("journey-credits");
    EXPECT_EQ(game.context().getLayer(contexts::LAYER_BASE).alpha(), 0);

    game.tap(game.stagePoint());
    game.waitForScreenToGo("credits");
    game.run(2.5);
    EXPECT_EQ(game.context().getLayer(contexts::LAYER_BASE).alpha(), 1);
    EXPECT_TRUE(game.isOnScreen("title"));

    game.tap(game.stagePoint());
    game.waitForScreenToGo("title");
    game.snap("journey-after-title");
}

INSTANTIATE_TEST_SUITE_P(Devices, StartUpJourney, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         [](const auto& info) { return testing::PrintToString(info.param); });

} // namespace
