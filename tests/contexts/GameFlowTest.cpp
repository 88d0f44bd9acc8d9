// The race flow: the signals it sends and the screens it keeps, from the models' start of a puzzle race.

#include "app/Publisher.h"
#include "contexts/Flow.h"
#include "contexts/GameComponent.h"
#include "display/AnimatableScreen.h"
#include "foundation/janitor/Janitor.h"
#include "mediators/game/GameCompleteFlow.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/game_modes/PuzzleMode.h"
#include "support/game/GameDriver.h"
#include "views/game/GameScreen.h"

#include <gtest/gtest.h>

namespace {

using app::Publisher;
using namespace contexts;
using support::GameDriver;

// Turns the race's signals into letters in one string, so a single comparison checks both which
// were sent and in what order: 'r' ready, 'p' paused, 'u' unpaused, 'h' hidden, 'd' deactivated.
struct GameFlowTest : testing::Test {
    static constexpr HandlerName LOG_HIDDEN{"test_hidden"};
    static constexpr HandlerName LOG_PAUSED{"test_paused"};
    static constexpr HandlerName LOG_UNPAUSED{"test_unpaused"};
    static constexpr HandlerName LOG_DEACTIVATE{"test_deactivate"};

    // Screens are kept on hiding unless said otherwise, which a race must not rely on.
    explicit GameFlowTest(bool removeScreensOnHide = false)
        : game({.config = removeScreensOnHide ? R"({"memory": {"remove_screens_on_hide": true}})"
                                              : R"({"memory": {"remove_screens_on_hide": false}})"}) {
        BaseContext& context = game.context();
        context.registerSignalHandler(LOG_HIDDEN, [this] { log += 'h'; });
        context.registerSignalHandler(LOG_PAUSED, [this] { log += 'p'; });
        context.registerSignalHandler(LOG_UNPAUSED, [this] { log += 'u'; });
        context.registerSignalHandler(LOG_DEACTIVATE, [this] { log += 'd'; });
        // Appending keeps the handlers the game has wired to these three signals, so the flow
        // still works while it is being logged.
        context.appendSignalHandlers(SIGNAL_GAME_HIDDEN, {LOG_HIDDEN});
        context.appendSignalHandlers(SIGNAL_GAME_PAUSED, {LOG_PAUSED});
        context.appendSignalHandlers(SIGNAL_GAME_UNPAUSED, {LOG_UNPAUSED});
        // Setting instead of appending leaves the log as the sole handler, so a deactivation is
        // noted without any other reaction to the signal.
        context.setSignalHandlers(SIGNAL_GAMEPLAY_DEACTIVATE, {LOG_DEACTIVATE});
        janitor.subscribe(Publisher::GAME_SCREEN_READY, [this] { log += 'r'; });
    }

    /// With the lineup tapped away, unless told otherwise.
    views::GameScreen& start(bool dismissLineup = true) {
        game.tapText("Tap to start");
        game.startPuzzle(5);
        game.waitForScreen(GameComponent::SCREEN_GAME);
        // The race timer does not start while the lineup is up, so a test that passes false has to
        // close it before waiting for the countdown.
        if (dismissLineup) {
            game.dismissLineup();
        }
        return game.raceScreen();
    }

    GameDriver game;
    // Declared after the game and so destroyed before it.
    zintar::janitor::Janitor janitor;
    std::string log;
};

TEST_F(GameFlowTest, ACancelledRaceIsRemovedAndHiddenOnceWithoutResults) {
    views::GameScreen& screen = start();
    game.waitUntil([&] { return screen.timerStarted(); }, "the countdown's end");
    game.run(2);
    EXPECT_EQ(log, "r");

    game.context().sendSignal(SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED);
    game.run(1);
    EXPECT_EQ(log, "rh");
    // The screen is gone from the context although the fixture's configuration keeps hidden
    // screens, so the flow must ask for the removal itself.
    EXPECT_EQ(game.context().getScreen(GameComponent::SCREEN_GAME), nullptr);
    EXPECT_FALSE(game.isOnScreen(GameComponent::SCREEN_GAME_COMPLETE));
}

// The ready message belongs to the end of the countdown. Leaving 0.2 seconds after the lineup
// closes logs 'h' alone, and the five seconds that follow would reveal a countdown still running.
TEST_F(GameFlowTest, ARaceLeftDuringTheCountdownIsNeverReady) {
    start();
    game.run(0.2);
    game.context().sendSignal(SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED);
    game.run(5);
    EXPECT_EQ(log, "h");
    EXPECT_FALSE(models::Models::gameMode().isGamePlaying());
}

// Pauses are counted, and a call that leaves the count above zero sends the paused signal again.
// The counts 1, 2, 1, 0 therefore log 'p', 'p', 'p', 'u' after the 'r' of the countdown.
TEST_F(GameFlowTest, PausesNestAndTheLastReleaseResumes) {
    views::GameScreen& screen = start();
    game.waitUntil([&] { return screen.timerStarted(); }, "the countdown's end");
    models::GameMode& mode = models::Models::gameMode();
    mode.setPaused(true);
    mode.setPaused(true);
    mode.setPaused(false);
    EXPECT_TRUE(screen.isPaused());
    mode.setPaused(false);
    EXPECT_FALSE(screen.isPaused());
    EXPECT_EQ(log, "rpppu");
}

TEST_F(GameFlowTest, GoingToTheBackgroundStopsOnlyARace) {
    // No race has started yet, so the message must not lead to the deactivate signal.
    Publisher::send(Publisher::APP_DEACTIVATED);
    EXPECT_EQ(log, "");
    start();
    Publisher::send(Publisher::APP_DEACTIVATED);
    // There is no 'r' before the 'd' because start() returns while the countdown has yet to end.
    EXPECT_EQ(log, "d");
}

TEST_F(GameFlowTest, ANewRaceGetsAFreshScreen) {
    views::GameScreen& first = start();
    // A weak pointer lets the test see the screen destroyed without keeping it alive. The
    // reference "first" is invalid from then on, so the second race fetches its screen anew.
    const std::weak_ptr<scene::Node> kept = first.shared_from_this();
    game.waitUntil([&] { return first.timerStarted(); }, "the countdown's end");
    game.context().sendSignal(SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED);
    game.run(1);
    EXPECT_TRUE(kept.expired());

    // The title has already been tapped away, so the second race sets its level and sends the
    // start signal directly instead of calling start().
    models::Models::puzzleMode().setLevel("normal", 6);
    game.context().sendSignal(SIGNAL_PUZZLE_START);
    game.waitForScreen(GameComponent::SCREEN_GAME);
    game.dismissLineup();
    auto& second = static_cast<views::GameScreen&>(*game.context().getScreen(GameComponent::SCREEN_GAME));
    game.waitUntil([&] { return second.timerStarted(); }, "the second countdown's end");
    EXPECT_EQ(log, "rhr");
    EXPECT_TRUE(models::Models::gameMode().isGamePlaying());
}

/// Stands in for the lineup and results screen: it comes and goes at once, and keeps what the flow asks of it.
struct ResultsScreen : zintar::display::AnimatableScreen {};

struct ResultsMediator : zintar::display::MediatorOf<ResultsScreen>, mediators::GameCompleteFlow {
    using MediatorOf::MediatorOf;

    void createCharacters(const Atlases& atlases) override { racers = atlases.size(); }
    // Copies the text, so the list does not depend on how long the caller's view lasts.
    void setState(std::string_view state) override { states.emplace_back(state); }

    // Static, so the tests can read what the flow asked for without reaching the mediator object.
    // The values outlive a single test, which is why the fixture clears the states before a race
    // starts.
    static inline std::size_t racers = 0;
    static inline std::vector<std::string> states;
};

struct ResultsFlowTest : GameFlowTest {
    // Hidden screens are removed, but not the lineup, which the results need.
    ResultsFlowTest() : GameFlowTest(true) {
        ResultsMediator::states.clear();
        // Registered under the name the flow uses, and before any race starts, so the flow shows
        // this plain screen as both lineup and results.
        game.context().registerScreenType<ResultsScreen, ResultsMediator>(GameComponent::SCREEN_GAME_COMPLETE,
                                                                          LAYER_BASE);
    }
};

TEST_F(ResultsFlowTest, TheLineupIsKeptForTheResultsAndBothGoAfterThem) {
    views::GameScreen& screen = start(false);
    game.waitForScreen(GameComponent::SCREEN_GAME_COMPLETE);
    EXPECT_EQ(ResultsMediator::states, std::vector<std::string>{"game_complete.screen_intro"});
    EXPECT_EQ(ResultsMediator::racers, 5U);
    // Three seconds with the lineup still open must not bring the timer any closer to starting.
    game.run(3);
    EXPECT_FALSE(screen.timerStarted()) << "the race waits for the lineup";

    Publisher::send(Publisher::GAME_INTRO_CLOSE_CLICKED);
    game.waitUntil([&] { return screen.timerStarted(); }, "the countdown's end");
    EXPECT_FALSE(game.isOnScreen(GameComponent::SCREEN_GAME_COMPLETE));
    // Off the stage but still held by the context, even though this fixture's configuration
    // removes hidden screens. The same object can then show the results.
    ASSERT_NE(game.context().getScreen(GameComponent::SCREEN_GAME_COMPLETE), nullptr);

    // Cuts the race short, so its end comes without playing it through.
    models::Models::gameMode().setTimeLeft(1);
    game.waitForScreen(GameComponent::SCREEN_GAME_COMPLETE, 60);
    EXPECT_EQ(ResultsMediator::states.back(), "game_complete.screen_complete");
    game.run(5);
    EXPECT_TRUE(game.isOnScreen(GameComponent::SCREEN_GAME)) << "the results wait to be dismissed";

    Publisher::send(Publisher::GAME_COMPLETE_CLOSE_CLICKED);
    game.run(2);
    // A single 'h' shows that hiding the lineup earlier did not count as hiding the game. It is
    // logged once, when the results are closed and both screens go.
    EXPECT_EQ(log, "rh");
    EXPECT_EQ(game.context().getScreen(GameComponent::SCREEN_GAME), nullptr);
    EXPECT_EQ(game.context().getScreen(GameComponent::SCREEN_GAME_COMPLETE), nullptr);
}

} // namespace
