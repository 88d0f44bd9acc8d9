// From the map to the lineup, through a race played by taps alone, to the results and back to the map.

#include "app/Config.h"
#include "controls/game_complete/PlayerCart.h"
#include "controls/sim/SimControl.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "simulation/Sim.h"
#include "support/game/GameDriver.h"
#include "support/game/MapWalk.h"
#include "views/game/GameScreen.h"
#include "views/game_complete/GameCompleteScreen.h"
#include "views/map/MapScreen.h"

#include <gtest/gtest.h>

namespace {

using support::Device;
using support::GameDriver;
using views::GameCompleteScreen;
using views::map::MapScreen;

// The driver is a member, so each test on each device plays a game of its own from the title on.
class ResultsJourney : public testing::TestWithParam<Device> {
protected:
    /// From the title, as a new player: the avatar, the story, the first sign and its rival's word.
    GameCompleteScreen& rideToTheLineup() {
        game.waitForScreen("title");
        game.run(2);
        game.tap(game.stagePoint());
        MapScreen& map = support::waitForMap(game);
        // The menu may not exist yet, so it is tested before its place is read. It counts as
        // arrived once it is in the upper half of the stage.
        game.waitUntil([&] { return map.avatarMenu() && map.avatarMenu()->y() < app::Config::stageHeight() / 2; },
                       "the avatar choice");
        game.run(1);
        game.tap(*map.avatarMenu()->buttons().front());
        game.run(4);
        support::dismissDialogue(game, map);
        // The sign must be open and the map at rest, since a scroll would carry the sign away from
        // the place of the tap.
        game.waitUntil([&] { return !map.signs().front()->isLocked() && !map.motion().isScrolling(); },
                       "the first sign to open", 15);
        game.run(1);
        game.tap(*map.signs().front());
        support::dismissDialogue(game, map);
        game.waitForScreen("game_complete");
        return dynamic_cast<GameCompleteScreen&>(*game.context().getScreen("game_complete"));
    }

    /// The first race explains itself as it goes.
    void dismissHint() {
        // Does nothing when no hint is shown, so it can be called on every turn.
        if (const scene::Node* button = game.findText("Got it!")) {
            game.tap(*button);
        }
    }

    // Needs the race screen to exist, as the result of the lookup is dereferenced at once.
    views::GameScreen& gameScreen() { return dynamic_cast<views::GameScreen&>(*game.context().getScreen("game")); }

    // The test's parameter is set before the fixture is built, so it can be read in this
    // initializer.
    GameDriver game{{.device = GetParam()}};
};

TEST_P(ResultsJourney, ARaceIsPlayedByTapsFromTheLineupToTheResults) {
    GameCompleteScreen& lineup = rideToTheLineup();
    // The stage is missing at first and then moves into place, so both its presence and its
    // resting place at 0 are awaited.
    game.waitUntil([&] { return lineup.stage() && lineup.stage()->y() == 0; }, "the lineup's stage");
    game.run(4);
    ASSERT_EQ(lineup.carts().size(), 5U);
    game.snap("results-lineup");

    game.tap(game.stagePoint());
    views::GameScreen& screen = gameScreen();
    game.waitUntil(
        [&] {
            // Hints are tapped away inside the condition, because one may come up at any time
            // during the wait and hold up the countdown.
            dismissHint();
            return screen.timerStarted();
        },
        "the countdown's end");
    EXPECT_FALSE(game.isOnScreen("game_complete")) << "the lineup is hidden, but kept for the results";
    ASSERT_NE(game.context().getScreen("game_complete"), nullptr);

    const scene::Rect box = screen.getSimControl(views::GameScreen::MAIN_SIM_ID)->getBounds(nullptr);
    // Drawing is switched off for the long stretch of play, and must be on again before the next
    // picture is taken.
    game.setRasterising(false);
    // The limit ends the loop even if the race never does: 400 turns of 0.45 seconds are 180
    // seconds of play. The assertion after it tells the two endings apart.
    for (int turn = 0; models::Models::gameMode().isGamePlaying() && turn < 400; ++turn) {
        // Spreads the shots over the board without chance. The remainders run 0, 7, 4, 1, 8, 5, 2,
        // 9, 6, 3 and repeat, so the share goes 0.15, 0.64, 0.43 and so on, between 0.15 and 0.78
        // of the width.
        const double share = 0.15 + 0.7 * ((turn * 7) % 10) / 10.0;
        game.tap({box.x + box.width * share, box.y + box.height * 0.3});
        dismissHint();
        game.run(0.45);
    }
    game.setRasterising(true);
    ASSERT_FALSE(models::Models::gameMode().isGamePlaying()) << "every board has ended";

    game.waitForScreen("game_complete");
    // Looked up again rather than taken from the lineup's reference, and isEndGame() tells that it
    // now shows results.
    auto& results = dynamic_cast<GameCompleteScreen&>(*game.context().getScreen("game_complete"));
    EXPECT_TRUE(results.isEndGame());
    const double shown = results.delayShowComplete() + results.delayShowResultTable();
    game.run(results.delayShowComplete() + 1.5);
    game.snap("results-riding");
    // The time limit covers both delays in full although part of them has already run, which
    // leaves some room.
    game.waitUntil([&] { return results.inputArea()->visible(); }, "the results to take touches", shown + 2);
    game.run(2);
    game.snap("results-table");
    // Only recorded in the test's report; no limit is checked.
    RecordProperty("results_draw_calls", game.drawCalls());
    // The winner's cart stops last, and the gears with it.
    game.waitUntil([&] { return !results.smallGearChannel() && !results.winnerGearChannel(); }, "the gears to stop",
                   10);

    game.tap(game.stagePoint());
    game.waitForScreenToGo("game");
    // The results must be gone by the time the race screen is, so there is no wait for them here.
    EXPECT_EQ(game.context().getScreen("game_complete"), nullptr);
    support::waitForMap(game);
}

INSTANTIATE_TEST_SUITE_P(Devices, ResultsJourney, testing::Values(Device::Desktop, Device::Phone),
                         testing::PrintToStringParamName());

} // namespace
