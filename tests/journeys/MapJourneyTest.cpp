/*
 * Plays whole journeys across the map as a user would: through the title, by taps on signs, wizard
 * and dialogues, into a race and back. The game driver advances the time; the tests wait for a
 * state to be reached, then compare the screen's state with the models and take named snapshots.
 * Most tests start from a prepared profile and fix the airship odds, so that chance does not
 * decide what the map shows. A map reference belongs to one visit: after a race or a restart the
 * tests go on with the newly returned one.
 */
#include "app/Config.h"
#include "app/Publisher.h"
#include "contexts/Flow.h"
#include "controls/map/AbilitySet.h"
#include "controls/map/MapWizard.h"
#include "controls/map/StatBarValue.h"
#include "foundation/janitor/Janitor.h"
#include "foundation/localization/Locale.h"
#include "models/Ids.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "support/game/GameDriver.h"
#include "support/game/MapWalk.h"
#include "views/map/MapScreen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using support::controlsInView;
using support::Device;
using support::dismissDialogue;
using support::fromTheTitleToTheMap;
using support::GameDriver;
using support::hireTheFreeSet;
using support::hireTheSet;
using support::raceBackToTheMap;
using support::waitForFlash;
using support::waitForMap;
using support::watchForTheStart;
using support::wizardIsUp;
using views::map::MapScreen;

// Each test runs once per device; GetParam() gives the device and has to reach the game options,
// or both runs would test the same one.
class MapJourney : public testing::TestWithParam<Device> {
protected:
    static support::GameOptions preparedProfile(std::vector<int> stars, int lastPuzzle, std::string config = {}) {
        return support::preparedProfile(GetParam(), std::move(stars), lastPuzzle, std::move(config));
    }

    // Lets the flash settle for half a second, checks that the map's controls are out of view
    // meanwhile, and taps the stage to dismiss it. It returns once the flash is hidden, though the
    // map may still be scrolling or unlocking, so callers wait for that themselves.
    static void dismissFlash(GameDriver& game, MapScreen& map, std::string_view shot) {
        waitForFlash(game, map);
        game.run(0.5);
        EXPECT_FALSE(controlsInView(map));
        game.snap(shot);
        game.tap(game.stagePoint());
        game.waitUntil([&] { return !map.resultFlash()->visible(); }, "the flash to go");
    }

    /// Waits for the train to come to rest at the sign that the puzzle arrow points at.
    static void expectTrainAtTheArrow(GameDriver& game, MapScreen& map) {
        const int next = map.state().nextIncompletePuzzleIndex;
        // NONE is no valid index into the signs. The assertion leaves just this helper, not the
        // calling test.
        ASSERT_NE(next, views::map::NONE);
        const double stop = map.motion().trainTarget(*map.signs()[next]);
        // The train eases towards its stop, so being within one unit counts as arrived.
        game.waitUntil([&] { return std::abs(map.train()->x() - stop) < 1; }, "the train at the arrow's sign", 10);
    }
};

TEST_P(MapJourney, ANewPlayerRidesFromTheTitleToTheFirstRaceAndIsFoundThereAgain) {
    GameDriver game({.device = GetParam()});
    game.waitForScreen("title");
    game.run(2);
    game.tap(game.stagePoint());

    MapScreen& map = waitForMap(game);
    // The menu may not exist yet, so the pointer is tested before its position. Being above the
    // middle of the stage shows that it has slid in far enough.
    game.waitUntil([&] { return map.avatarMenu() && map.avatarMenu()->y() < app::Config::stageHeight() / 2; },
                   "the avatar choice");
    game.run(1);
    game.snap("map-journey-arrival");
    game.tap(*map.avatarMenu()->buttons().front());
    game.run(4);
    game.snap("map-journey-intro");
    dismissDialogue(game, map);
    // The sign can be open while the map is still moving, and a tap is aimed at where the sign
    // stands, so both conditions have to hold.
    game.waitUntil([&] { return !map.signs().front()->isLocked() && !map.motion().isScrolling(); },
                   "the first sign to open", 15);
    game.run(1);
    game.snap("map-journey-first-sign");

    // The first sign needs no wizard: a tap asks for the race at once.
    bool started = false;
    // The watch has to be in place before the tap, or the request could pass unseen.
    watchForTheStart(game, started);
    game.tap(*map.signs().front());
    // Its rival has a word first.
    dismissDialogue(game, map);
    game.waitUntil([&] { return started; }, "the race to be asked for");
    EXPECT_FALSE(game.context().getScreen("map"));
    // Puzzle ids count from 1 and signs from 0, so the first sign is puzzle 1.
    EXPECT_EQ(models::Models::puzzleMode().currentPuzzleId(), 1);
    game.run(0.5);
    EXPECT_EQ(models::Models::puzzleModule().lastPuzzle(), 1);
    EXPECT_EQ(models::Models::puzzleModule().lastPuzzleGroup(), "normal");

    // The restart shows what was saved: the title comes up again, but the last puzzle has to be
    // remembered.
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
    // Stars on puzzle 1 open the sign of puzzle 2, and 800 coins are enough for the set hired
    // below.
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
    game.waitUntil([&] { return wizardIsUp(map); }, "the wizard");
    game.run(1);
    game.snap("map-journey-wizard");
    hireTheSet(game, 1, "map-journey-confirm");
    game.waitUntil([&] { return started; }, "the race to start");
    // The ability set counts from 0, so this is the second one, while the puzzle id 2 below
    // belongs to signs()[1].
    EXPECT_EQ(models::Models::puzzleModule().lastUsedAbilitySet(), 1);
    EXPECT_EQ(models::Models::puzzleMode().currentPuzzleId(), 2);
}

TEST_P(MapJourney, AKitThatThePurseCannotPayForSendsThePlayerBackToTheWizard) {
    GameDriver game({.device = GetParam(), .profile = [](models::PuzzleModeModule& puzzle) {
                         puzzle.setPuzzleStars("normal", 1, 1);
                         puzzle.setLastPuzzle("normal", 1);
                         // Too few coins for set 1, while set 0 can still be hired at the end of
                         // the test.
                         puzzle.setCoins(10);
                     }});
    bool started = false;
    watchForTheStart(game, started);
    MapScreen& map = fromTheTitleToTheMap(game);
    game.tap(*map.signs()[1]);
    dismissDialogue(game, map);
    game.waitUntil([&] { return !map.wizard()->isHiding(); }, "the wizard");
    game.run(1);
    hireTheSet(game, 1);
    // The refusal is recognised by its localised text, so the test does not depend on the
    // language's wording.
    game.waitForText(zintar::localization::Locale::text(2200));
    game.run(0.6);
    game.snap("map-journey-refused");
    // The notification has to leave by itself before the map can be used again; nothing here taps
    // it away.
    game.waitForScreenToGo("notification");
    // The wizard is back on the same sign, for a kit that can be paid for, and its lesson with it.
    dismissDialogue(game, map);
    game.waitUntil([&] { return wizardIsUp(map); }, "the wizard's return");
    // An index counted from 0, unlike currentPuzzleId(): it is the sign that was tapped before the
    // refusal.
    EXPECT_EQ(map.currentPuzzle(), 1);
    // The refused hire must not have asked for a race; otherwise the wait at the end would pass
    // without a second hire.
    EXPECT_FALSE(started);
    game.run(1);
    hireTheSet(game, 0);
    game.waitUntil([&] { return started; }, "the race to start");
    EXPECT_EQ(models::Models::puzzleModule().lastUsedAbilitySet(), 0);
}

TEST_P(MapJourney, BackFromTheFirstWinTheNextSignOpensAfterTheFlash) {
    // No airship, which would hide the puzzle arrow.
    GameDriver game({.device = GetParam(), .config = R"({"puzzle_mode": {"airship_odds": {"normal": 0}}})"});
    // The models are used directly from here on, so the game has to have come up first.
    game.waitForScreen("title");
    // A race run by the model alone, with a strong player in the user's seat.
    models::Models& models = models::Models::instance();
    // The order matters: mode and level are chosen before the race is initialised, the seat is
    // handed to the AI once the race exists, and setReady() comes last so that the AI plays from
    // the start.
    models.setGameMode(models::GM_PUZZLE);
    // As the sign's selection does.
    models::Models::puzzleModule().setLastPuzzle("normal", 1);
    models::Models::puzzleMode().setLevel("normal", 1);
    models::Models::gameMode().initializeGame();
    models.setSimAIControlled(models::PID_FIRST, 1);
    models::Models::gameMode().setReady();
    // Nothing of the race is looked at, so drawing is switched off for the long wait. It has to be
    // on again before the snapshots.
    game.setRasterising(false);
    game.waitUntil([] { return !models::Models::gameMode().isGamePlaying(); }, "the race to end", 200);
    game.setRasterising(true);
    // Without a win no sign would open, and the checks below would fail for the wrong reason.
    ASSERT_GT(models::Models::puzzleMode().starsRating(), 0);
    // Taken after the race, so that it includes what the race paid; the map's stat bar has to
    // arrive at this sum.
    const int coins = models::Models::puzzleModule().coins();

    // Stands in for the tap that would normally dismiss the title.
    game.context().sendSignal(contexts::SIGNAL_TITLE_SCREEN_HIDDEN);
    MapScreen& map = waitForMap(game);
    // The map knows that sign 1 is to open but still shows it locked; it opens after the flash has
    // been dismissed.
    EXPECT_EQ(map.state().unlockPuzzle, 1);
    EXPECT_TRUE(map.signs()[1]->isLocked());
    // A tap before the flash is ready might not count, so its readiness is awaited and not just
    // its visibility.
    game.waitUntil([&] { return map.resultFlash()->isReady(); }, "the result flash");
    game.run(1);
    game.snap("map-journey-results");
    game.tap(game.stagePoint());
    game.waitUntil([&] { return !map.resultFlash()->visible(); }, "the flash to go");
    game.run(3);
    EXPECT_FALSE(map.signs()[1]->isLocked());
    EXPECT_TRUE(map.puzzleArrow()->visible());
    expectTrainAtTheArrow(game, map);
    // Compares the value shown on the bar with the model's sum from before the map appeared.
    EXPECT_EQ(map.statBar()->coins().value(), coins);
    game.snap("map-journey-unlocked");
}

// Covers the same win as the test before, but with the race reached through the avatar choice and
// the first sign rather than set up in the models.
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

    // The race ends this visit of the map, so map must not be used after this; back is the new
    // screen.
    MapScreen& back = raceBackToTheMap(game);
    game.waitUntil([&] { return back.resultFlash()->isReady(); }, "the result flash");
    game.snap("map-journey-after-race");
    game.tap(game.stagePoint());
    game.waitUntil([&] { return !back.signs()[1]->isLocked() && !back.motion().isScrolling(); }, "the next sign");
    game.run(2);
    EXPECT_TRUE(back.puzzleArrow()->visible());
    game.snap("map-journey-next-sign");
}

TEST_P(MapJourney, AStarGateOpensOnlyWithTheStarsItAsksFor) {
    // The second mission asks for 16 stars of the group once its last sign is won; a win gives one to three.
    struct Case {
        std::vector<int> stars;
        bool opens;
    };
    // The first list adds up to 12 stars, so a win brings 13 to 15 and the gate stays shut. The
    // second adds up to 15, so a win brings 16 to 18 and opens it, whatever the rating.
    for (const Case& gate : {Case{{2, 2, 2, 1, 1, 1, 1, 1, 1}, false}, Case{{2, 2, 2, 1, 1, 2, 2, 2, 1}, true}}) {
        SCOPED_TRACE(gate.opens ? "enough stars" : "too few stars");
        // A new game for each case, since the win changes the profile. Nine puzzles have stars, so
        // the tenth, signs()[9], is the next to play.
        GameDriver game(preparedProfile(gate.stars, 9, R"({"puzzle_mode": {"airship_odds": {"normal": 0}}})"));
        bool started = false;
        watchForTheStart(game, started);
        MapScreen& map = fromTheTitleToTheMap(game);
        // Missions count from 0, so 1 is the second.
        ASSERT_EQ(map.state().currentMission, 1);
        game.tap(*map.signs()[9]);
        hireTheFreeSet(game, map, started);
        EXPECT_EQ(models::Models::puzzleMode().currentPuzzleId(), 10);

        MapScreen& back = raceBackToTheMap(game);
        // The star sums above hold just for a win; a lost race would say nothing about the gate.
        ASSERT_GT(models::Models::puzzleModule().getPuzzleStars("normal", 10), 0);
        dismissFlash(game, back, gate.opens ? "map-journey-gate-won" : "map-journey-gate-short");
        // The arrows come back when the map has settled, and the badge and the next arrow are
        // needed below.
        game.waitUntil([&] { return !back.motion().isScrolling() && back.controls()->nextHolder().visible(); },
                       "the arrows");
        game.run(2);
        if (gate.opens) {
            EXPECT_FALSE(back.signs()[10]->isLocked());
            EXPECT_EQ(back.state().currentMission, 2);
            EXPECT_NEAR(back.puzzleArrow()->x(), back.signs()[10]->x(), 0.5);
            game.snap("map-journey-gate-open");
            continue;
        }
        // The sign beyond may be drawn open, but the way to its mission stays shut.
        EXPECT_EQ(back.state().currentMission, 1);
        EXPECT_EQ(back.state().unlockUptoMission, 1);
        const int missing = back.state().starsUntilUnlock;
        // Between 1 and 3 here: a win with two stars makes 12 + 2 = 14 and leaves 2 missing.
        EXPECT_EQ(missing, 16 - models::Models::puzzleModule().getPuzzleStarCount("normal"));
        EXPECT_TRUE(back.controls()->badgeVisible());
        EXPECT_EQ(back.controls()->badgeText(), std::to_string(missing));
        game.snap("map-journey-gate-shut");
        // The arrow can still be tapped at the shut gate; it brings up an explanation instead of
        // moving the map.
        game.tap(back.controls()->nextArrow());
        game.waitUntil([&] { return back.dialogue()->visible() && back.dialogue()->isReady(); }, "the refusal");
        // The number of missing stars stands between two localised texts, and it has to agree with
        // the badge.
        EXPECT_EQ(back.dialogue()->shownText(), zintar::localization::Locale::text(10651) + std::to_string(missing) +
                                                    zintar::localization::Locale::text(10652));
        game.snap("map-journey-gate-refusal");
        dismissDialogue(game, back);
        game.run(2);
        // Dismissing the explanation must not let the map move on after all.
        EXPECT_EQ(back.state().currentMission, 1);
    }
}

TEST_P(MapJourney, TheAirshipComesAfterAWinAndLeavesWithItsBonusRace) {
    // Odds of 1 make the airship certain after a win, where the other tests use 0 to keep it away.
    GameDriver game(preparedProfile({3, 3}, 2, R"({"puzzle_mode": {"airship_odds": {"normal": 1}}})"));
    bool started = false;
    watchForTheStart(game, started);
    MapScreen& map = fromTheTitleToTheMap(game);
    // High odds alone do not bring it: no race has been won yet in this session.
    EXPECT_FALSE(map.airship()->visible());
    game.tap(*map.signs()[2]);
    hireTheFreeSet(game, map, started);

    MapScreen& back = raceBackToTheMap(game);
    dismissFlash(game, back, "map-journey-airship-flash");
    ASSERT_TRUE(back.airship()->visible());
    game.waitUntil([&] { return !back.motion().isScrolling(); }, "the map to settle");
    game.run(8);
    // While the airship is offering its race, the arrow to the next sign is hidden.
    EXPECT_FALSE(back.puzzleArrow()->visible());
    game.snap("map-journey-airship");
    // Still true from the first race; unless it is cleared, the second hire would seem to have
    // started at once.
    started = false;
    game.tap(*back.airship());
    hireTheFreeSet(game, back, started);
    EXPECT_EQ(models::Models::puzzleMode().currentPuzzleGroup(), "bonus");
    // The sign played before stays the player's last puzzle.
    EXPECT_EQ(models::Models::puzzleModule().lastPuzzle(), 3);

    MapScreen& after = raceBackToTheMap(game);
    dismissFlash(game, after, "map-journey-bonus-flash");
    game.run(3);
    // The odds are still 1, so this shows that a win in the bonus race does not bring the airship
    // back.
    EXPECT_FALSE(after.airship()->visible());
    EXPECT_TRUE(after.puzzleArrow()->visible());
    EXPECT_EQ(models::Models::puzzleModule().lastPuzzle(), 3);
    expectTrainAtTheArrow(game, after);
    game.snap("map-journey-airship-gone");

    game.restart();
    MapScreen& again = fromTheTitleToTheMap(game);
    // Puzzles 1 to 3 have stars, so index 3, puzzle 4, is next. The bonus race has not moved it,
    // even after a restart.
    EXPECT_EQ(again.state().nextIncompletePuzzleIndex, 3);
    expectTrainAtTheArrow(game, again);
}

TEST_P(MapJourney, AWinOnTheLastPuzzleEndsTheStoryAndLeavesThePlayerOnTheMap) {
    // 34 puzzles have stars and the 35th, signs()[34], is the last one left to win.
    GameDriver game(
        preparedProfile(std::vector<int>(34, 2), 35, R"({"puzzle_mode": {"airship_odds": {"normal": 0}}})"));
    bool started = false;
    watchForTheStart(game, started);
    int dismissals = 0;
    zintar::janitor::Janitor janitor;
    // Counts the announcements, so that one made too early and one made twice both show up.
    janitor.subscribe(app::Publisher::PUZZLE_RESULTS_DISMISSED, [&] { ++dismissals; });
    MapScreen& map = fromTheTitleToTheMap(game);
    ASSERT_EQ(map.state().currentMission, 6);
    game.tap(*map.signs()[34]);
    hireTheFreeSet(game, map, started);
    EXPECT_EQ(models::Models::puzzleMode().currentPuzzleId(), 35);

    MapScreen& back = raceBackToTheMap(game);
    dismissFlash(game, back, "map-journey-last-flash");
    game.waitUntil([&] { return back.dialogue()->visible() && back.dialogue()->isReady(); }, "the ending");
    EXPECT_EQ(back.dialogue()->shownText(), zintar::localization::Locale::text(13305));
    // The flash is gone, but its dismissal is not announced while the ending is still on the
    // screen.
    EXPECT_EQ(dismissals, 0);
    game.run(0.5);
    EXPECT_FALSE(controlsInView(back));
    game.snap("map-journey-ending");
    dismissDialogue(game, back);
    // Exactly one announcement, made when the ending is dismissed.
    EXPECT_EQ(dismissals, 1);
    // Every sign has stars now, so the mode list offers the hard group.
    game.waitUntil([&] { return back.controls()->modeList()->visible() && !back.motion().isScrolling(); },
                   "the map's controls");
    game.run(1);
    // The player is still at the last mission, so there is a way back to the earlier ones.
    EXPECT_TRUE(back.controls()->previousHolder().visible());
    EXPECT_FALSE(back.dialogue()->visible());
    game.snap("map-journey-after-ending");
}

TEST_P(MapJourney, EnoughStarsOpenTheHardGroupFromTheModeList) {
    // Two stars on each of the 35 puzzles make 70, which meets the condition for the hard group,
    // as starsUntilHardMode shows below.
    GameDriver game(
        preparedProfile(std::vector<int>(35, 2), 35, R"({"puzzle_mode": {"airship_odds": {"normal": 0}}})"));
    bool started = false;
    watchForTheStart(game, started);
    MapScreen& map = fromTheTitleToTheMap(game);
    game.waitUntil([&] { return map.controls()->modeList()->visible() && !map.motion().isScrolling(); },
                   "the mode list");
    game.run(1);
    EXPECT_EQ(map.state().starsUntilHardMode, 0);
    // The tiny plimbos at the map's foot have made way for the list.
    const scene::Rect list = map.modeList()->getBounds(nullptr);
    for (const auto& mascot : map.crowd()->mascots()) {
        // A mascot may be visible beside the list or hidden behind it, but not both visible and
        // overlapping.
        EXPECT_FALSE(mascot->visible() && support::overlap(mascot->restingBounds(), list));
    }
    game.snap("map-journey-modes");
    game.tap(map.modeList()->rightArrow());
    // The mode changes before the new map is usable, so the screen has to be ready as well.
    game.waitUntil([&] { return map.currentMode() == "hard" && map.isScreenReady(); }, "the hard group");
    game.waitUntil([&] { return !map.motion().isScrolling() && map.controls()->previousHolder().visible(); },
                   "the hard map to settle");
    game.run(2);
    EXPECT_EQ(models::Models::puzzleModule().lastPuzzleGroup(), "hard");
    EXPECT_EQ(map.state().currentMission, 0);
    // The hard signs go on counting after the 35 normal ones, so the first is labelled 36, though
    // its id within the group is 1.
    EXPECT_NE(game.findText("36"), nullptr);
    EXPECT_FALSE(map.signs()[0]->isLocked());
    // The stars of the normal group open the hard group but not its signs beyond the first.
    EXPECT_TRUE(map.signs()[1]->isLocked());
    game.snap("map-journey-hard");

    game.tap(*map.signs()[0]);
    hireTheFreeSet(game, map, started);
    EXPECT_EQ(models::Models::puzzleMode().currentPuzzleGroup(), "hard");
    EXPECT_EQ(models::Models::puzzleMode().currentPuzzleId(), 1);
    game.waitForScreen("game");
}

// The printed device becomes part of the test's name, so it must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, MapJourney, testing::Values(Device::Desktop, Device::Phone),
                         [](const auto& info) { return testing::PrintToString(info.param); });

} // namespace
