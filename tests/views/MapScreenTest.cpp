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

INSTANTIATE_TEST_SUITE_P(Layouts, MapScreenTest, testing::Values(Device::Desktop, Device::Phone),
                         testing::PrintToStringParamName());

} // namespace
