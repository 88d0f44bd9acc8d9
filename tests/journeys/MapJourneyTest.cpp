#include "contexts/Flow.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "support/game/GameDriver.h"
#include "views/map/MapScreen.h"

#include <gtest/gtest.h>

namespace {

using support::Device;
using support::GameDriver;
using views::map::MapScreen;

class MapJourney : public testing::TestWithParam<Device> {
protected:
    static MapScreen& waitForMap(GameDriver& game) {
        game.waitForScreen("map");
        auto& map = dynamic_cast<MapScreen&>(*game.context().getScreen("map"));
        game.waitUntil([&] { return map.isScreenReady(); }, "the map to fade in");
        return map;
    }

    static void dismissDialogue(GameDriver& game, MapScreen& map) {
        game.waitUntil([&] { return map.dialogue()->visible() && map.dialogue()->isReady(); }, "a dialogue");
        for (int tries = 0; tries < 3 && map.dialogue()->visible(); ++tries) {
            game.tap(game.stagePoint());
            game.run(0.6);
        }
        game.waitUntil([&] { return !map.dialogue()->visible(); }, "the dialogue to go");
    }
};

TEST_P(MapJourney, ANewPlayerRidesFromTheTitleToTheFirstRaceAndIsFoundThereAgain) {
    GameDriver game({.device = GetParam()});
    game.waitForScreen("title");
    game.run(2);
    game.tap(game.stagePoint());

    MapScreen& map = waitForMap(game);
    game.run(1.5);
    game.snap("map-journey-arrival");
    dismissDialogue(game, map);
    game.waitUntil([&] { return !map.signs().front()->isLocked() && !map.motion().isScrolling(); },
                   "the first sign to open", 15);
    game.run(1);
    game.snap("map-journey-first-sign");

    // The first sign needs no wizard: a tap asks for the race at once.
    bool started = false;
    game.context().registerSignalHandler(contexts::HandlerName{"journey_started"}, [&] { started = true; });
    game.context().appendSignalHandlers(contexts::SIGNAL_PUZZLE_START, {contexts::HandlerName{"journey_started"}});
    game.tap(*map.signs().front());
    // Its rival has a word first.
    dismissDialogue(game, map);
    game.waitUntil([&] { return started; }, "the race to be asked for");
    EXPECT_FALSE(game.context().getScreen("map"));
    EXPECT_EQ(models::Models::puzzleMode().currentPuzzleId(), 1);
    game.run(0.5);
    EXPECT_EQ(models::Models::puzzleModule().lastPuzzle(), 1);
    EXPECT_EQ(models::Models::puzzleModule().lastPuzzleGroup(), "normal");

    game.restart();
    game.waitForScreen("title");
    game.run(2);
    game.tap(game.stagePoint());
    MapScreen& again = waitForMap(game);
    game.run(2.5);
    // Placed at its last puzzle, the map skips the intro.
    EXPECT_FALSE(again.motion().atLeftEnd());
    EXPECT_FALSE(again.dialogue()->visible());
    EXPECT_TRUE(again.puzzleArrow()->visible());
    game.snap("map-journey-again");
}

INSTANTIATE_TEST_SUITE_P(Devices, MapJourney, testing::Values(Device::Desktop, Device::Phone),
                         [](const auto& info) { return testing::PrintToString(info.param); });

} // namespace
