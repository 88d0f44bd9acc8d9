#include "app/Config.h"
#include "contexts/Flow.h"
#include "controls/map/AbilitySet.h"
#include "controls/map/StatBarValue.h"
#include "foundation/localization/Locale.h"
#include "models/Ids.h"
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

    /// A returning player's way from the title to a settled map.
    static MapScreen& fromTheTitleToTheMap(GameDriver& game) {
        game.waitForScreen("title");
        game.run(2);
        game.tap(game.stagePoint());
        MapScreen& map = waitForMap(game);
        game.run(2);
        return map;
    }

    /// Sets `started` once the map asks for a race.
    static void watchForTheStart(GameDriver& game, bool& started) {
        game.context().registerSignalHandler(contexts::HandlerName{"journey_started"}, [&started] { started = true; });
        game.context().appendSignalHandlers(contexts::SIGNAL_PUZZLE_START, {contexts::HandlerName{"journey_started"}});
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
    game.waitUntil([&] { return map.avatarMenu() && map.avatarMenu()->y() < app::Config::stageHeight() / 2; },
                   "the avatar choice");
    game.run(1);
    game.snap("map-journey-arrival");
    game.tap(*map.avatarMenu()->buttons().front());
    game.run(4);
    game.snap("map-journey-intro");
    dismissDialogue(game, map);
    game.waitUntil([&] { return !map.signs().front()->isLocked() && !map.motion().isScrolling(); },
                   "the first sign to open", 15);
    game.run(1);
    game.snap("map-journey-first-sign");

    // The first sign needs no wizard: a tap asks for the race at once.
    bool started = false;
    watchForTheStart(game, started);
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

TEST_P(MapJourney, TheWizardHiresASetAndTheRaceStarts) {
    GameDriver game({.device = GetParam(), .profile = [](models::PuzzleModeModule& puzzle) {
                         puzzle.setPuzzleStars("normal", 1, 2);
                         puzzle.setLastPuzzle("normal", 1);
                         puzzle.setCoins(800);
                     }});
    bool started = false;
    watchForTheStart(game, started);
    MapScreen& map = fromTheTitleToTheMap(game);

    game.tap(*map.signs()[1]);
    // The second puzzle teaches the wizard as it slides in.
    dismissDialogue(game, map);
    game.waitUntil([&] { return !map.wizard()->isHiding() && map.wizard()->y() < app::Config::stageHeight() / 2; },
                   "the wizard");
    game.run(1);
    game.snap("map-journey-wizard");
    auto& set = game.waitFor<controls::map::AbilitySet>([](auto& set) { return set.abilityId() == 1; });
    game.tap(set);
    game.waitForText(zintar::localization::Locale::text(2204));
    game.run(0.5);
    game.snap("map-journey-confirm");
    game.tapText(zintar::localization::Locale::text(2152));
    game.waitUntil([&] { return started; }, "the race to start");
    EXPECT_EQ(models::Models::puzzleModule().lastUsedAbilitySet(), 1);
    EXPECT_EQ(models::Models::puzzleMode().currentPuzzleId(), 2);
}

TEST_P(MapJourney, AKitThatThePurseCannotPayForSendsThePlayerBackToTheWizard) {
    GameDriver game({.device = GetParam(), .profile = [](models::PuzzleModeModule& puzzle) {
                         puzzle.setPuzzleStars("normal", 1, 1);
                         puzzle.setLastPuzzle("normal", 1);
                         puzzle.setCoins(10);
                     }});
    bool started = false;
    watchForTheStart(game, started);
    MapScreen& map = fromTheTitleToTheMap(game);
    game.tap(*map.signs()[1]);
    dismissDialogue(game, map);
    game.waitUntil([&] { return !map.wizard()->isHiding(); }, "the wizard");
    game.run(1);
    game.tap(game.waitFor<controls::map::AbilitySet>([](auto& set) { return set.abilityId() == 1; }));
    game.waitForText(zintar::localization::Locale::text(2204));
    game.run(0.5);
    game.tapText(zintar::localization::Locale::text(2152));
    game.waitForText(zintar::localization::Locale::text(2200));
    game.run(0.6);
    game.snap("map-journey-refused");
    game.waitForScreenToGo("notification");
    // The wizard is back on the same sign, for a kit that can be paid for, and its lesson with it.
    dismissDialogue(game, map);
    game.waitUntil([&] { return !map.wizard()->isHiding() && map.wizard()->y() < app::Config::stageHeight() / 2; },
                   "the wizard's return");
    EXPECT_EQ(map.currentPuzzle(), 1);
    EXPECT_FALSE(started);
    game.run(1);
    game.tap(game.waitFor<controls::map::AbilitySet>([](auto& set) { return set.abilityId() == 0; }));
    game.waitForText(zintar::localization::Locale::text(2204));
    game.run(0.5);
    game.tapText(zintar::localization::Locale::text(2152));
    game.waitUntil([&] { return started; }, "the race to start");
    EXPECT_EQ(models::Models::puzzleModule().lastUsedAbilitySet(), 0);
}

TEST_P(MapJourney, BackFromTheFirstWinTheNextSignOpensAfterTheFlash) {
    // No airship, which would hide the puzzle arrow.
    GameDriver game({.device = GetParam(), .config = R"({"puzzle_mode": {"airship_odds": {"normal": 0}}})"});
    game.waitForScreen("title");
    // A race run by the model alone, with a strong player in the user's seat.
    models::Models& models = models::Models::instance();
    models.setGameMode(models::GM_PUZZLE);
    // As the sign's selection does.
    models::Models::puzzleModule().setLastPuzzle("normal", 1);
    models::Models::puzzleMode().setLevel("normal", 1);
    models::Models::gameMode().initializeGame();
    models.setSimAIControlled(models::PID_FIRST, 1);
    models::Models::gameMode().setReady();
    game.setRasterising(false);
    game.waitUntil([] { return !models::Models::gameMode().isGamePlaying(); }, "the race to end", 200);
    game.setRasterising(true);
    ASSERT_GT(models::Models::puzzleMode().starsRating(), 0);
    const int coins = models::Models::puzzleModule().coins();

    game.context().sendSignal(contexts::SIGNAL_TITLE_SCREEN_HIDDEN);
    MapScreen& map = waitForMap(game);
    EXPECT_EQ(map.state().unlockPuzzle, 1);
    EXPECT_TRUE(map.signs()[1]->isLocked());
    game.waitUntil([&] { return map.resultFlash()->isReady(); }, "the result flash");
    game.run(1);
    game.snap("map-journey-results");
    game.tap(game.stagePoint());
    game.waitUntil([&] { return !map.resultFlash()->visible(); }, "the flash to go");
    game.run(3);
    EXPECT_FALSE(map.signs()[1]->isLocked());
    EXPECT_TRUE(map.puzzleArrow()->visible());
    EXPECT_EQ(map.statBar()->coins().value(), coins);
    game.snap("map-journey-unlocked");
}

TEST_P(MapJourney, TheFirstRaceIsWonAndTheMapOpensTheNextSign) {
    GameDriver game({.device = GetParam(), .config = R"({"puzzle_mode": {"airship_odds": {"normal": 0}}})"});
    game.waitForScreen("title");
    game.run(2);
    game.tap(game.stagePoint());
    MapScreen& map = waitForMap(game);
    game.waitUntil([&] { return map.avatarMenu() && map.avatarMenu()->y() < app::Config::stageHeight() / 2; },
                   "the avatar choice");
    game.run(1);
    game.tap(*map.avatarMenu()->buttons().front());
    dismissDialogue(game, map);
    game.waitUntil([&] { return !map.signs().front()->isLocked() && !map.motion().isScrolling(); },
                   "the first sign to open", 15);
    game.run(1);
    game.tap(*map.signs().front());
    dismissDialogue(game, map);

    game.waitForScreen("game");
    game.dismissLineup();
    // A strong hand in the player's seat, once the lesson has been read.
    game.waitUntil(
        [&] {
            if (game.findText("Got it!")) {
                game.tapText("Got it!");
            }
            return models::Models::gameMode().isGamePlaying();
        },
        "the race to start", 60);
    models::Models::instance().setSimAIControlled(models::PID_FIRST, 1);
    game.setRasterising(false);
    game.waitUntil([] { return !models::Models::gameMode().isGamePlaying(); }, "the race to end", 200);
    game.setRasterising(true);
    game.dismissResults();
    MapScreen& back = waitForMap(game);
    game.waitUntil([&] { return back.resultFlash()->isReady(); }, "the result flash");
    game.snap("map-journey-after-race");
    game.tap(game.stagePoint());
    game.waitUntil([&] { return !back.signs()[1]->isLocked() && !back.motion().isScrolling(); }, "the next sign");
    game.run(2);
    EXPECT_TRUE(back.puzzleArrow()->visible());
    game.snap("map-journey-next-sign");
}

INSTANTIATE_TEST_SUITE_P(Devices, MapJourney, testing::Values(Device::Desktop, Device::Phone),
                         [](const auto& info) { return testing::PrintToString(info.param); });

} // namespace
