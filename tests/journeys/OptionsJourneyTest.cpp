/*
 * Plays the options panel through the whole game, once from the map as a returning player and once
 * from a running race. Both tests tap and advance a GameDriver, then compare what the screens show
 * with what the models and the sound proxy hold. The map test ends with a restart, so its last
 * checks pass only if the choices were saved. The race test steers the models and signals directly
 * and uses loss of focus to open the panel.
 */
#include "contexts/Flow.h"
#include "contexts/OptionsComponent.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "shell/SoundProxy.h"
#include "support/game/GameDriver.h"
#include "views/game/GameScreen.h"
#include "views/map/MapScreen.h"
#include "views/options/OptionsScreen.h"

#include <gtest/gtest.h>

namespace {

using support::Device;
using support::GameDriver;
using views::OptionsScreen;

class OptionsJourney : public testing::TestWithParam<Device> {
protected:
    // Looked up anew on each call, so it also gives the right screen after a restart. The screen
    // must exist already, and a screen of another type makes the cast throw.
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
    // The map screen is there before it has faded in, so being found is not enough for the taps
    // that follow.
    game.waitUntil([&] { return map.isScreenReady(); }, "the map to fade in");
    game.run(1);

    game.tap(options(game).plate());
    game.run(0.7);
    // A reference into the panel's menu, which must not be used after the restart below.
    const controls::AvatarSelect& row = *options(game).menu().avatars();
    ASSERT_TRUE(row.isChainVisible());
    EXPECT_EQ(row.frame().x(), row.avatars()[0]->x());
    game.tap(*row.avatars()[1]);
    // The frame has to land on exactly the second avatar's x, so the wait also covers its way
    // there. Only then is the model asked for the name.
    game.waitUntil([&] { return row.frame().x() == row.avatars()[1]->x(); }, "the frame to follow the profile");
    EXPECT_EQ(models::Models::puzzleModule().avatar(), "edith");
    game.snap("options-journey-driver");

    game.tap(options(game).menu().music());
    game.run(0.2);
    EXPECT_FALSE(app::SoundProxy::isMusicOn());
    game.tapText(zintar::localization::Locale::text(1020));
    game.run(0.5);
    EXPECT_FALSE(options(game).isMenuOpen());

    // From here on everything is looked up again, as the map and row found above belong to the run
    // that has ended.
    game.restart();
    game.waitForScreen(contexts::OptionsComponent::SCREEN);
    EXPECT_FALSE(app::SoundProxy::isMusicOn());
    // Silencing the music must leave the other sounds on, so both switches are checked after the
    // restart.
    EXPECT_TRUE(app::SoundProxy::isSoundOn());
    EXPECT_FALSE(options(game).menu().music().checked());
    EXPECT_EQ(models::Models::puzzleModule().avatar(), "edith");
}

TEST(OptionsRaceJourney, SwitchingAwayFromARaceOpensThePanelAndPausesIt) {
    GameDriver game({.device = Device::Phone});
    game.tapText(zintar::localization::Locale::text(1013));
    game.run(2);
    // The mode and the level go in before the start signal, so that the race starts from them.
    models::Models::instance().setGameMode(models::GM_PUZZLE);
    models::Models::puzzleMode().setLevel("normal", 5);
    // As the map does once a race has been chosen.
    game.context().sendSignal(contexts::SIGNAL_PUZZLE_HIDDEN);
    game.context().sendSignal(contexts::SIGNAL_PUZZLE_START);
    game.waitForScreen("game");
    game.dismissLineup();
    auto& race = dynamic_cast<views::GameScreen&>(*game.context().getScreen("game"));
    game.waitUntil([&] { return race.timerStarted(); }, "the countdown's end");
    OptionsScreen& screen = dynamic_cast<OptionsScreen&>(*game.context().getScreen(contexts::OptionsComponent::SCREEN));
    EXPECT_TRUE(screen.pause().visible());
    EXPECT_TRUE(screen.menu().exitGameplay().visible());
    EXPECT_FALSE(screen.menu().avatars()->visible());

    // The panel is checked only after the focus has come back, which shows that its return alone
    // neither closes the panel nor resumes the race.
    game.setFocus(false);
    game.run(0.5);
    game.setFocus(true);
    game.run(0.5);
    EXPECT_TRUE(screen.isMenuOpen());
    EXPECT_TRUE(models::Models::gameMode().isPaused());
    game.snap("options-journey-paused-race");

    // The same text closes the panel in the test above; here closing it must also lift the pause.
    game.tapText(zintar::localization::Locale::text(1020));
    game.run(0.5);
    EXPECT_FALSE(models::Models::gameMode().isPaused());
    EXPECT_TRUE(models::Models::gameMode().isGamePlaying());
}

INSTANTIATE_TEST_SUITE_P(Devices, OptionsJourney, testing::Values(Device::Desktop, Device::Phone),
                         [](const auto& info) { return testing::PrintToString(info.param); });

} // namespace
