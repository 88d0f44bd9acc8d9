// A puzzle race played by mouse and keys, from the models' start to the end of every board.

#include "app/Config.h"
#include "contexts/Flow.h"
#include "controls/game/LargeSimComponent.h"
#include "controls/sim/SimControl.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/game_modes/PuzzleMode.h"
#include "simulation/Sim.h"
#include "support/game/GameDriver.h"
#include "views/game/GameScreen.h"

#include <gtest/gtest.h>

namespace {

using support::GameDriver;

struct RaceJourney : testing::TestWithParam<support::Device> {
    GameDriver game{{.device = GetParam()}};

    views::GameScreen& startRace(int puzzle) {
        game.tapText("Tap to start");
        game.run(2);
        models::Models::instance().setGameMode(models::GM_PUZZLE);
        models::Models::puzzleMode().setLevel("normal", puzzle);
        game.context().sendSignal(contexts::SIGNAL_PUZZLE_START);
        game.waitForScreen("game");
        return static_cast<views::GameScreen&>(*game.context().getScreen("game"));
    }

    const simulation::Sim& mainSim() { return models::Models::gameMode().players().front()->sim(); }
};

TEST_P(RaceJourney, ARaceIsPlayedByTapsAndKeysToTheEnd) {
    views::GameScreen& screen = startRace(1);
    game.snap("race-lineup");
    game.waitUntil(
        [&] {
            // The first puzzle explains itself first.
            if (game.findText("Got it!")) {
                game.tapText("Got it!");
            }
            return screen.timerStarted();
        },
        "the countdown's end");
    EXPECT_TRUE(models::Models::gameMode().isGamePlaying());
    game.snap("race-start");

    const scene::Node& board = *screen.getSimControl(views::GameScreen::MAIN_SIM_ID);
    const scene::Rect box = board.getBounds(nullptr);
    int shots = 0;
    for (int turn = 0; turn < 40 && !mainSim().gameOver(); ++turn) {
        const double share = 0.15 + 0.7 * ((turn * 7) % 10) / 10.0;
        game.movePointer({box.x + box.width * share, box.y + box.height * 0.3});
        game.frame();
        game.tap({box.x + box.width * share, box.y + box.height * 0.3});
        ++shots;
        if (turn % 9 == 4) {
            game.key(platform::key::SPACE);
        }
        game.run(0.5);
        if (turn == 12) {
            game.snap("race-play");
        }
    }
    EXPECT_GT(shots, 10);
    EXPECT_GT(mainSim().currentTick(), 60 * 10);
    // The rest of the race without the player.
    models::Models::gameMode().setTimeLeft(3);
    game.waitUntil([&] { return screen.timeSinceFinished() > 0; }, "the local board's end", 20);
    game.run(0.4);
    game.snap("race-finish");
    game.waitUntil([&] { return !models::Models::gameMode().isGamePlaying(); }, "every board's end", 60);
    game.run(3);
    game.snap("race-over");

    game.context().sendSignal(contexts::SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED);
    game.waitForScreenToGo("game");
    EXPECT_EQ(game.context().getScreen("game"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, RaceJourney, testing::Values(support::Device::Desktop, support::Device::Phone),
                         testing::PrintToStringParamName());

} // namespace
