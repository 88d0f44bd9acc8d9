/*
 * Plays matches with five seats and checks how the mode announces its states, turns frame time
 * into ticks, pauses, ends, and passes the player's controls to a board. The tests act from
 * outside: they publish control topics or push events into a board, let time pass through frame()
 * or the world's runTicks(), then read the boards, their recorded events and the log of topics. A
 * board stands at tick -1 until its first tick has run, so n ticks from the start leave it at n -
 * 1.
 */
#include "app/Config.h"
#include "models/Fixtures.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/sim_controllers/AIController.h"
#include "models/synchronizers/Synchronizer.h"
#include "support/host/Errors.h"
#include "support/models/ModelWorld.h"

#include <gtest/gtest.h>

namespace models {
namespace {

using app::Publisher;
using namespace simulation;
using Names = std::vector<std::string>;

class Match : public testing::Test {
protected:
    Match() {
        // The members are built before this body runs, so whatever was published while the world
        // was being set up is not in the log.
        topics.follow(Publisher::MODEL_GAME_INIT, "init");
        topics.follow(Publisher::MODEL_SIM_RESET, "reset");
        topics.follow(Publisher::MODEL_GAME_SYNC_COMPLETE, "sync");
        topics.follow(Publisher::MODEL_GAME_START, "start");
        topics.follow(Publisher::MODEL_ALL_GAMES_OVER, "over");
        topics.follow(Publisher::MODEL_GAME_CANCELLED, "cancelled");
        topics.follow(Publisher::MODEL_SIM_FIRE_PROHIBITED, "refused");
    }

    static GameMode& mode() { return Models::gameMode(); }
    // The argument counts ticks, not seconds, and may be a fraction: frame(0.5) passes half a
    // tick's time.
    static void frame(double ticks) { Models::instance().update(ticks * Models::simConfig().deltaTime()); }
    static void aim(double angle) { Publisher::send_p(Publisher::GAME_CONTROLS_AIM, angle); }
    static void fire() { Publisher::send(Publisher::GAME_CONTROLS_FIRE); }
    Sim& board(int id = PID_USER) { return world.player(id).sim(); }

    // A match that has just started cannot take a shot yet, so this steps by single ticks until
    // the user's board has run its first one and reports that it is ready to fire.
    void startAndLoad() {
        world.startMatch();
        while (board().currentTick() < 0 || !board().readyToFire()) {
            world.runTicks(1);
        }
    }

    // Needs queueing to be switched off beforehand, because the match starts in here. The first
    // shot is accepted before another tick runs; the second comes two ticks later and has to be
    // refused instead of waiting for its turn.
    void expectShotsLeaveAtOnce() {
        startAndLoad();
        aim(1.0);
        fire();
        EXPECT_TRUE(board().fireQueued());
        world.runTicks(2);
        fire();
        EXPECT_EQ(topics.count("refused"), 1);
    }

    // Members are destroyed in reverse order, so the janitor and the log go before the world they
    // listen to.
    support::ModelWorld world{SMALL_GAME};
    TopicLog topics;
    zintar::janitor::Janitor janitor;
};

TEST_F(Match, TheRootStartsWithAnIdleSinglePlayerMode) {
    frame(5);
    EXPECT_EQ(Models::instance().getGameMode(), GM_SINGLEPLAYER);
    // Five ticks' worth of time has passed, but no match was started, so the board has not moved.
    EXPECT_EQ(board(PID_LAST).currentTick(), -1);
    EXPECT_EQ(Models::simConfig().crcBacklogSize, 7);

    // The five players counted afterwards show that the rejected id left the earlier mode in
    // place.
    EXPECT_EQ(support::errorOf([] { Models::instance().setGameMode(GameModeId(2)); }), "Unknown game mode: 2");
    EXPECT_EQ(mode().players().size(), 5U);
}

TEST_F(Match, EachStateIsAnnouncedOnce) {
    // Readiness given before the game is initialised must not carry over: the ten ticks that
    // follow pass without a start, and one tick after the next setReady() the board is at 0.
    mode().setReady();
    mode().initializeGame();
    frame(10);
    mode().setReady();
    mode().setReady();
    frame(1);
    EXPECT_EQ(board().currentTick(), 0) << "time before the start does not count";
    mode().setTimeLeft(1);
    world.runToEnd();
    // More time after the end announces nothing. A cancel is still announced once at this point,
    // and its repetition is not.
    frame(10);
    mode().cancelGame();
    mode().cancelGame();
    // The whole list is compared, so an extra or misplaced announcement fails as surely as a
    // missing one. The five resets match the five seats.
    EXPECT_EQ(topics.heard,
              (Names{"init", "reset", "reset", "reset", "reset", "reset", "sync", "start", "over", "cancelled"}));
}

TEST_F(Match, FrameTimeCarriesOverWithinAMatchOnly) {
    world.startMatch();
    std::vector<int> ticks;
    // The running sums are 0.5, 1.6, 3.2, 3.3 and 6.9 ticks, and their whole parts are the
    // expected values. Dropping the fraction at each frame would give 0, 1, 2, 2 and 5.
    for (const double length : {0.5, 1.1, 1.6, 0.1, 3.6}) {
        frame(length);
        ticks.push_back(board().nextTick());
    }
    EXPECT_EQ(ticks, (std::vector{0, 1, 3, 3, 6}));

    // The first match ended with 0.9 of a tick left over. If that were carried along, this half
    // tick would make 1.4 and the board would advance.
    world.startMatch();
    frame(0.5);
    EXPECT_EQ(board().nextTick(), 0);
}

TEST_F(Match, PausesNestAndASpareReleaseCountsForNothing) {
    std::vector<bool> published;
    janitor.subscribe(Publisher::MODEL_GAME_PAUSE, [&](bool paused) { published.push_back(paused); });
    world.startMatch();
    // The first release has no pause to undo and must not cancel a later one. Two pauses then need
    // two releases: after the one in this list the game is still paused, so true is published a
    // third time.
    for (const bool pause : {false, true, true, false}) {
        mode().setPaused(pause);
    }
    // These ten ticks fall within the pause and are lost, so the single tick after the last
    // release brings the board to 0 and not to 10.
    frame(10);
    mode().setPaused(false);
    frame(1);
    EXPECT_EQ(published, (std::vector{false, true, true, true, false}));
    EXPECT_EQ(board().currentTick(), 0);
}

TEST_F(Match, TheFirstBoardToEndTakesTheOthersWithItAfterTheLatency) {
    world.startMatch();
    world.runTicks(90);
    // Ninety ticks leave the boards at 89, so both ends still lie ahead. The board ending at 100
    // is first, and the others are stopped at 104, one tick more than the latency of 3 after it.
    // The end at 102 comes before that and keeps its own tick.
    board(PID_ZINTAR1).pushInputEvent(EndGameEvent(100));
    board(PID_ZINTAR0).pushInputEvent(EndGameEvent(102));
    frame(60);

    std::vector<int> lastTicks;
    for (const auto& player : mode().players()) {
        lastTicks.push_back(player->sim().currentTick());
    }
    EXPECT_EQ(lastTicks, (std::vector{104, 102, 100, 104, 104}));
    EXPECT_EQ(inputsOf<EndGameEvent>(board()).size(), 1U);
    EXPECT_EQ(topics.count("over"), 1);
}

TEST_F(Match, ACancelDuringATickStopsTheFrameAndIsNotOverruled) {
    world.startMatch();
    // All boards are due to end at tick 2, inside the single frame of ten ticks below.
    for (const auto& player : mode().players()) {
        player->sim().pushInputEvent(EndGameEvent(2));
    }
    // The handler cancels from within a tick, as soon as a board reports its end. The mode must
    // then leave the frame without declaring all games over, although all the boards had their end
    // event.
    janitor.subscribe(Publisher::MODEL_SIM_CHANGED, [](const Sim& sim) {
        if (sim.gameOver()) {
            mode().cancelGame();
        }
    });
    frame(10);
    EXPECT_TRUE(mode().isGameCancelled());
    EXPECT_EQ(topics.count("over"), 0);
}

TEST_F(Match, AChecksumFailureStopsTheMatch) {
    world.startMatch();
    frame(1);
    // One failed board is enough, and the error comes out of the next update, not out of this
    // call.
    board(PID_LAST).setCRCFailed();
    EXPECT_EQ(support::errorOf([] { frame(1); }), "CRC failed");
}

TEST_F(Match, APausedSeatStandsStill) {
    world.startMatch();
    // This pauses one controller and not the mode, so five ticks take the user's board from -1 to
    // 4 while this seat stays at -1.
    mode().synchronizer().getControllerById(PID_LAST)->setPaused(true);
    world.runTicks(5);
    EXPECT_EQ(board(PID_LAST).currentTick(), -1);
    EXPECT_EQ(board().currentTick(), 4);
}

TEST_F(Match, SeatsChangeHandsInMidSearch) {
    world.startMatch();
    Models::instance().setSimUncontrolled(PID_ZINTAR0);
    // No seat has this id, and the call is expected to pass without effect.
    Models::instance().setSimUncontrolled(404);
    Models::instance().setSimAIControlled(PID_USER, 1);
    Models::instance().setSimAIControlled(PID_ZINTAR1, 0.25);
    Models::instance().setSimUserControlled(PID_LAST);
    world.runTicks(120);
    // The shot goes to the seat that the user controls now, which is PID_LAST.
    fire();
    world.runTicks(2);

    // A single fire() was sent, so more than one shot on this board shows that the AI is playing
    // it.
    EXPECT_GT(inputsOf<FireEvent>(board()).size(), 1U);
    EXPECT_EQ(inputsOf<FireEvent>(board(PID_ZINTAR0)).size(), 0U);
    EXPECT_EQ(inputsOf<FireEvent>(board(PID_LAST)).size(), 1U);
    // The cast to a reference throws if the seat is not under AI control, which fails the test.
    const auto& rival = dynamic_cast<AIController&>(*mode().synchronizer().getControllerById(PID_ZINTAR1));
    EXPECT_EQ(rival.aiPlayer()->skill(), 0.25);
}

TEST_F(Match, AQueuedShotLeavesAtItsOwnAngleAndOnlyTheLastLaterAimFollows) {
    startAndLoad();
    aim(1.0);
    fire();
    // Both aims arrive while the shot is waiting. Neither may bend it, and the first is
    // superseded, so two aim events are recorded in all: 1.0 and -0.6.
    aim(-0.5);
    aim(-0.6);
    // Resetting another seat must not disturb the shot queued on the user's board.
    world.player(PID_LAST).resetSim();
    // The limit of 200 ticks ends the loop if the shot does not leave, and the assertions below
    // then report it.
    while (board().firingBubble() == nullptr && board().currentTick() < 200) {
        world.runTicks(1);
    }
    EXPECT_NEAR(board().cannon().position(), 1.0, 0.25) << "at most one tick's turn after the shot";
    const auto aims = inputsOf<AimEvent>(board());
    ASSERT_EQ(aims.size(), 2U);
    EXPECT_NEAR(aims[1].angle(board().config()), -0.6, 1e-3);
    // The held-back aim is recorded at the tick of the shot itself, and the next check shows that
    // the shot did wait.
    EXPECT_EQ(inputsOf<FireEvent>(board()).at(0).tick, aims[1].tick);
    EXPECT_GT(aims[1].tick, aims[0].tick + 1);
}

TEST_F(Match, WithoutQueueingAShotLeavesAtOnceOrIsRefused) {
    app::Config::instance().mergeText(R"({"sim_ui": {"cannon": {"queue_fire_mode": false}}})");
    expectShotsLeaveAtOnce();
}

TEST_F(Match, AMissingQueueFireModeIsOff) {
    // SMALL_GAME switches queueing on, so the null has to act as false and not fall back to that
    // value.
    app::Config::instance().setNull("sim_ui.cannon.queue_fire_mode");
    expectShotsLeaveAtOnce();
}

TEST_F(Match, AFireBeforeTheFirstTickAndARepeatedSwapAreDropped) {
    world.startMatch();
    // The board is still at tick -1, so the shot is dropped without a record and without a refusal
    // being announced.
    fire();
    world.runTicks(60);
    // No tick runs between the two swaps, and the pair has to leave one event.
    Publisher::send(Publisher::GAME_CONTROLS_SWAP);
    Publisher::send(Publisher::GAME_CONTROLS_SWAP);
    EXPECT_EQ(inputsOf<FireEvent>(board()).size(), 0U);
    EXPECT_EQ(topics.count("refused"), 0);
    EXPECT_EQ(inputsOf<SwapEvent>(board()).size(), 1U);
}

} // namespace
} // namespace models
