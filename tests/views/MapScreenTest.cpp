#include "views/map/MapScreen.h"

#include "app/Publisher.h"
#include "contexts/Flow.h"
#include "mediators/map/MapScreenMediator.h"
#include "models/Models.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "support/game/GameDriver.h"

#include <gtest/gtest.h>

namespace {

using support::Device;
using support::GameDriver;
using views::map::MapScreen;

/// The map alone, on the puzzle mode, with a profile of that many stars on each of the first signs.
struct MapScreenTest : testing::TestWithParam<Device> {
    static support::GameOptions options(std::vector<int> stars, int lastPuzzle) {
        support::GameOptions options{.device = GetParam()};
        options.profile = [stars = std::move(stars), lastPuzzle](models::PuzzleModeModule& puzzle) {
            for (std::size_t k = 0; k < stars.size(); ++k) {
                puzzle.setPuzzleStars("normal", static_cast<int>(k) + 1, stars[k]);
            }
            puzzle.setLastPuzzle("normal", lastPuzzle);
        };
        return options;
    }

    MapScreen& show(GameDriver& game) {
        // Until the shell's own splash screen stands in for it, the start-up picture hides the stage.
        app::Publisher::send(app::Publisher::LOADING_SPLASH_SCREEN_SHOWN);
        contexts::BaseContext& context = game.context();
        models::Models::instance().setGameMode(models::GM_PUZZLE);
        context.registerScreenType<MapScreen, mediators::map::MapScreenMediator>("map", contexts::LAYER_BASE);
        context.showScreen("map");
        game.waitForScreen("map");
        return dynamic_cast<MapScreen&>(*context.getScreen("map"));
    }
};

TEST_P(MapScreenTest, AReturningPlayerStandsAtTheLastPuzzle) {
    GameDriver game(options({3, 2, 3, 1, 2, 3, 1}, 7));
    MapScreen& map = show(game);
    game.run(3);
    EXPECT_TRUE(map.isScreenReady());
    EXPECT_EQ(map.state().nextIncompletePuzzleIndex, 7);
    EXPECT_EQ(map.state().currentMission, 1);
    ASSERT_EQ(map.signs().size(), 35);
    EXPECT_FALSE(map.signs()[6]->isLocked());
    EXPECT_FALSE(map.signs()[7]->isLocked());
    EXPECT_TRUE(map.signs()[8]->isLocked());
    EXPECT_TRUE(map.puzzleArrow()->visible());
    EXPECT_TRUE(map.controls()->previousHolder().visible());
    game.snap("map-returning");
}

TEST_P(MapScreenTest, ANewPlayerIsShownTheWayToTheFirstSign) {
    GameDriver game({.device = GetParam()});
    MapScreen& map = show(game);
    game.run(3);
    EXPECT_TRUE(map.motion().atLeftEnd());
    EXPECT_FALSE(map.controls()->previousHolder().visible());
    ASSERT_TRUE(map.signs()[0]->isLocked() == false);
    EXPECT_TRUE(map.signs()[1]->isLocked());

    game.waitUntil([&] { return map.dialogue()->visible() && map.dialogue()->isReady(); }, "the intro's dialogue");
    game.snap("map-intro-dialogue");
    game.tap(game.stagePoint());
    game.run(0.5);
    if (map.dialogue()->visible()) {
        game.tap(game.stagePoint());
    }
    game.waitUntil([&] { return !map.dialogue()->visible(); }, "the dialogue to go");
    EXPECT_TRUE(map.signs()[0]->isLocked());
    EXPECT_EQ(map.state().unlockPuzzle, 0);
    game.waitUntil([&] { return !map.signs()[0]->isLocked() && !map.motion().isScrolling(); }, "the first sign to open",
                   12);
    game.run(8);
    EXPECT_EQ(map.state().unlockPuzzle, views::map::NONE);
    EXPECT_FALSE(map.motion().atLeftEnd());
    EXPECT_TRUE(map.puzzleArrow()->visible());
    EXPECT_TRUE(map.controls()->nextHolder().visible());
    game.snap("map-intro-done");
}

INSTANTIATE_TEST_SUITE_P(Layouts, MapScreenTest, testing::Values(Device::Desktop, Device::Phone),
                         testing::PrintToStringParamName());

} // namespace
