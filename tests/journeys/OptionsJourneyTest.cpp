#include "contexts/OptionsComponent.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "shell/SoundProxy.h"
#include "support/game/GameDriver.h"
#include "views/map/MapScreen.h"
#include "views/options/OptionsScreen.h"

#include <gtest/gtest.h>

namespace {

using support::Device;
using support::GameDriver;
using views::OptionsScreen;

class OptionsJourney : public testing::TestWithParam<Device> {
protected:
    static OptionsScreen& options(GameDriver& game) {
        return dynamic_cast<OptionsScreen&>(*game.context().getScreen(contexts::OptionsComponent::SCREEN));
    }
};

TEST_P(OptionsJourney, AReturningPlayerChangesDriverOverTheMapAndSilencesTheMusicForGood) {
    GameDriver game({.device = GetParam(), .profile = [](models::PuzzleModeModule& puzzle) {
                         puzzle.setAvatar("archie");
                         puzzle.setPuzzleStars("normal", 1, 3);
                         puzzle.setLastPuzzle("normal", 1);
                     }});
    game.waitForScreen("title");
    game.run(2);
    game.tap(game.stagePoint());
    game.waitForScreen("map");
    auto& map = dynamic_cast<views::map::MapScreen&>(*game.context().getScreen("map"));
    game.waitUntil([&] { return map.isScreenReady(); }, "the map to fade in");
    game.run(1);

    game.tap(options(game).plate());
    game.run(0.7);
    const controls::AvatarSelect& row = *options(game).menu().avatars();
    ASSERT_TRUE(row.isChainVisible());
    EXPECT_EQ(row.frame().x(), row.avatars()[0]->x());
    game.tap(*row.avatars()[1]);
    game.waitUntil([&] { return row.frame().x() == row.avatars()[1]->x(); }, "the frame to follow the profile");
    EXPECT_EQ(models::Models::puzzleModule().avatar(), "edith");
    game.snap("options-journey-driver");

    game.tap(options(game).menu().music());
    game.run(0.2);
    EXPECT_FALSE(app::SoundProxy::isMusicOn());
    game.tapText(zintar::localization::Locale::text(1020));
    game.run(0.5);
    EXPECT_FALSE(options(game).isMenuOpen());

    game.restart();
    game.waitForScreen(contexts::OptionsComponent::SCREEN);
    EXPECT_FALSE(app::SoundProxy::isMusicOn());
    EXPECT_TRUE(app::SoundProxy::isSoundOn());
    EXPECT_FALSE(options(game).menu().music().checked());
    EXPECT_EQ(models::Models::puzzleModule().avatar(), "edith");
}

INSTANTIATE_TEST_SUITE_P(Devices, OptionsJourney, testing::Values(Device::Desktop, Device::Phone),
                         [](const auto& info) { return testing::PrintToString(info.param); });

} // namespace
