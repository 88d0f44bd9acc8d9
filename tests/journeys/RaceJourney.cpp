// A puzzle race played by mouse and keys, from the models' start to the end of every board.

#include "app/Config.h"
#include "app/Publisher.h"
#include "contexts/Flow.h"
#include "controls/game/CharacterSendBox.h"
#include "controls/game/LargeSimComponent.h"
#include "controls/sim/SimControl.h"
#include "foundation/janitor/Janitor.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/player_stats/PlayerStats.h"
#include "simulation/Sim.h"
#include "simulation/config/SimConfig.h"
#include "simulation/input_events/InputEvent.h"
#include "support/game/GameDriver.h"
#include "views/game/GameScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using support::GameDriver;

struct RaceJourney : testing::TestWithParam<support::Device> {
    GameDriver game{{.device = GetParam()}};

    views::GameScreen& startRace(int puzzle) {
        game.tapText("Tap to start");
        game.run(2);
        game.startPuzzle(puzzle);
        game.waitForScreen("game");
        game.waitForScreen("game_complete");
        game.run(2.5);
        game.snap("race-lineup");
        game.dismissLineup();
        return game.raceScreen();
    }

    const simulation::Sim& mainSim() { return models::Models::gameMode().players().front()->sim(); }
};

TEST_P(RaceJourney, ARaceIsPlayedByTapsAndKeysToTheEnd) {
    views::GameScreen& screen = startRace(1);
    game.waitUntil([&] { return screen.touchable(); }, "the boards' arrival");
    game.run(1.7);
    game.snap("race-ready");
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
    game.run(0.9);
    game.snap("race-finish");
    game.waitUntil([&] { return !models::Models::gameMode().isGamePlaying(); }, "every board's end", 60);
    game.run(3);
    game.snap("race-over");

    // The results come over the leaving pieces, and a tap takes both screens away.
    game.waitForScreen("game_complete");
    game.run(5);
    game.snap("race-results");
    game.dismissResults();
    game.waitForScreenToGo("game", 20);
    EXPECT_EQ(game.context().getScreen("game"), nullptr);
    EXPECT_EQ(game.context().getScreen("game_complete"), nullptr);
    game.run(2);
    game.snap("race-left");
}

TEST_P(RaceJourney, BubblesFromRivalsComeWithTheirSender) {
    views::GameScreen& screen = startRace(6);
    game.waitUntil([&] { return screen.timerStarted(); }, "the countdown's end");
    // A strong rival in the player's seat pops enough for the others to answer in kind.
    models::Models::instance().setSimAIControlled(models::PID_FIRST, 0.9);
    // Looked for on every tick, since a frame may run several.
    bool received = false;
    zintar::janitor::Janitor janitor;
    janitor.subscribe(app::Publisher::MODEL_SIM_CHANGED, [&](simulation::Sim& sim) {
        for (const simulation::GameEvent& event : sim.gameEvents()) {
            received = received || (sim.id() == views::GameScreen::MAIN_SIM_ID &&
                                    std::holds_alternative<simulation::BubblesReceivedEvent>(event));
        }
    });
    game.waitUntil([&] { return received; }, "a delivery to the player", 90);
    if (GetParam() == support::Device::Phone) {
        const auto& banner = game.waitFor<controls::CharacterSendBox>({}, 1);
        game.run(0.5);
        EXPECT_TRUE(banner.visible());
        EXPECT_NE(banner.id(), views::GameScreen::MAIN_SIM_ID);
        // It crosses below the field that the bubbles can reach, still wholly on the stage.
        const controls::sim::SimControl& board = *screen.getSimControl(views::GameScreen::MAIN_SIM_ID);
        const simulation::SimConfig& config = models::Models::simConfig();
        const scene::Rect field = board.getBounds(nullptr);
        const double lowest = (config.rows - 1) * config.rowHeight() + 2 * config.bubbleRadius;
        const scene::Rect crossing = support::stageBox(banner);
        EXPECT_GE(crossing.y, field.y + lowest);
        EXPECT_LE(crossing.bottom(), game.stagePoint(0, 1).y);
        EXPECT_GE(banner.name().shownFontSize() * std::abs(banner.scaleX()), 12) << "and its name is still to be read";
    }
    game.run(0.1);
    game.snap("race-delivery");
}

INSTANTIATE_TEST_SUITE_P(Devices, RaceJourney,
                         testing::Values(support::Device::Desktop, support::Device::Phone, support::Device::Tablet),
                         testing::PrintToStringParamName());

} // namespace

namespace {

/// Every board shoots at the same ticks, always a multiple of the ticks that the slowest frame rate spans.
constexpr int TICKS_BETWEEN_SHOTS = 24;

double plannedAngle(int id, int tick) {
    return std::sin(id * 1.7 + tick * 0.37) * 1.1;
}

/// A race on the race screen played to its end at one frame rate, every seat shooting by plan at fixed ticks: each
/// board's last tick, height and bubbles cleared.
std::string playAt(double framesPerSecond) {
    GameDriver game;
    game.tapText("Tap to start");
    game.startPuzzle(6);
    game.waitForScreen("game");
    game.dismissLineup();
    const views::GameScreen& screen = game.raceScreen();
    game.waitUntil([&] { return screen.timerStarted(); }, "the countdown's end");
    for (int id = models::PID_FIRST; id <= models::PID_LAST; ++id) {
        models::Models::instance().setSimUncontrolled(id);
    }
    models::Models::gameMode().setTimeLeft(20);
    game.setRasterising(false);
    const double frame = 1000 / framesPerSecond;
    for (int i = 0; i < 60 * framesPerSecond && models::Models::gameMode().isGamePlaying(); ++i) {
        for (const auto& player : models::Models::gameMode().players()) {
            simulation::Sim& sim = player->sim();
            if (sim.nextTick() % TICKS_BETWEEN_SHOTS == 0) {
                sim.pushInputEvent(simulation::AimEvent(sim, plannedAngle(sim.id(), sim.nextTick())));
                sim.pushInputEvent(simulation::FireEvent{});
            }
        }
        game.frame(frame);
    }
    EXPECT_FALSE(models::Models::gameMode().isGamePlaying());
    std::string result;
    for (const auto& player : models::Models::gameMode().players()) {
        const simulation::Sim& sim = player->sim();
        result += std::to_string(sim.id()) + ": " + std::to_string(sim.currentTick()) + " ticks, height " +
                  std::to_string(sim.heightScore()) + "; ";
    }
    for (const models::PlayerStats* stats : models::Models::playerStats().list()) {
        result += std::to_string(stats->id()) + " cleared " + std::to_string(stats->bubbleCount()) + "; ";
    }
    return result;
}

TEST(RaceFrameRates, DrawingNeverChangesTheRace) {
    const std::string at60 = playAt(60);
    EXPECT_EQ(playAt(30), at60);
    EXPECT_EQ(playAt(144), at60);
}

} // namespace

namespace {

/// Leaves the race through the options menu's exit at one moment of it, and checks that no race screen or race is
/// left. The moments of the race itself come after the lineup has been tapped away.
void leaveAt(const std::function<bool(const views::GameScreen&)>& moment, double afterwards,
             bool pastTheLineup = true) {
    GameDriver game;
    game.tapText("Tap to start");
    game.startPuzzle(6);
    game.waitForScreen("game");
    if (pastTheLineup) {
        game.dismissLineup();
    }
    const views::GameScreen& screen = game.raceScreen();
    game.waitUntil([&] { return moment(screen); }, "the moment to leave", 60);
    game.run(afterwards);
    game.context().sendSignal(contexts::SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED);
    game.run(1);
    EXPECT_EQ(game.context().getScreen("game"), nullptr);
    EXPECT_FALSE(models::Models::gameMode().isGamePlaying());
    game.run(1);
}

TEST(RaceLeaving, LeavingAtAnyMomentIsSafe) {
    using Screen = views::GameScreen;
    // While loading and in the lineup, as the boards slide in, counting down, racing, after the local board's end, and
    // over the results.
    leaveAt([](const Screen&) { return true; }, 0, false);
    leaveAt([](const Screen& screen) { return screen.isLoaded(); }, 1, false);
    leaveAt([](const Screen& screen) { return screen.touchable(); }, 0.5);
    leaveAt([](const Screen& screen) { return screen.timerStarted(); }, 2);
    leaveAt(
        [](const Screen& screen) {
            models::Models::gameMode().setTimeLeft(std::min(screen.time(), 1.0));
            return screen.timeSinceFinished() >= 0;
        },
        0.1);
    leaveAt(
        [](const Screen& screen) {
            models::Models::gameMode().setTimeLeft(std::min(screen.time(), 1.0));
            return !models::Models::gameMode().isGamePlaying();
        },
        4);
}

} // namespace
