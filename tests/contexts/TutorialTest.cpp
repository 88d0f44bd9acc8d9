/*
 * Drives the tutorial overlay through a whole running game and checks which hints come, when they
 * hold the race and when they let it go. The fixture picks a puzzle, runs the setup handler and
 * then sends the messages that a race screen would send: assembled brings the first hints, ready
 * starts the idle time. Shots and abilities reach the overlay as simulation events through
 * readTick(). Time passes only as the tests run the game, so each expectation depends on the
 * seconds run before it.
 */
#include "app/Publisher.h"
#include "contexts/TutorialComponent.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "shell/App.h"
#include "simulation/config/Ability.h"
#include "support/game/GameDriver.h"
#include "views/tutorial/TutorialScreen.h"

#include <gtest/gtest.h>

namespace {

using app::Publisher;
using contexts::TutorialComponent;
using models::Models;
using support::Device;
using support::GameDriver;
using views::TutorialScreen;
using zintar::localization::Locale;

// Seconds that the tests allow for a window to fade in or out. If the overlay's fade outgrew this
// by more than the 0.05 margin in close(), the tap there would fall within the fade-in and be
// ignored.
constexpr double FADE = 0.6;

/// A puzzle race set up as the map sets it up, with the overlay's part of the race screen played by the test.
struct TutorialTest : testing::Test {
    // The options have a default so that plain tests need none, while derived fixtures pass a
    // device or config before the game is built. Puzzle mode is set here because startRace() and
    // paused() work on the current mode.
    explicit TutorialTest(support::GameOptions options = {}) : game(std::move(options)) {
        Publisher::subscribe(Publisher::TUTORIAL_MESSAGE_SHOWN, [this] { ++shownReports; });
        Publisher::subscribe(Publisher::TUTORIAL_MESSAGE_HIDDEN, [this] { ++hiddenReports; });
        Models::instance().setGameMode(models::GM_PUZZLE);
    }

    // Binds the handler to a signal of the test's own and sends it, so it runs through the context
    // as it would in play. The same signal is bound anew on each call.
    void run(contexts::HandlerName handler) {
        constexpr contexts::SignalName SIGNAL{"test"};
        game.context().setSignalHandlers(SIGNAL, {handler});
        game.context().sendSignal(SIGNAL);
    }

    /// Starts a race on that puzzle, and answers the overlay if it came.
    TutorialScreen* startRace(int id, std::string_view group = models::PUZZLE_GROUP_NORMAL) {
        // The level has to be set first, since the setup handler decides from it whether the
        // overlay comes.
        Models::puzzleMode().setLevel(group, id);
        run(contexts::HANDLER_SETUP_TUTORIAL);
        // A race without hints must return here, as waiting for a screen that was never asked for
        // would not end well.
        if (!game.context().isScreenShown(TutorialComponent::SCREEN)) {
            return nullptr;
        }
        game.waitForScreen(TutorialComponent::SCREEN);
        return dynamic_cast<TutorialScreen*>(game.context().getScreen(TutorialComponent::SCREEN));
    }

    // Use it only for a puzzle that has hints, because the result is dereferenced. The assembled
    // message queues the hints, and the single frame puts the first on display while it is still
    // fading in.
    TutorialScreen& raceWithHints(int id) {
        TutorialScreen* view = startRace(id);
        EXPECT_NE(view, nullptr);
        Publisher::send(Publisher::GAME_SCREEN_ASSEMBLED);
        game.frame();
        return *view;
    }

    static bool paused() { return Models::gameMode().isPaused(); }

    // An empty string stands for no hint, whether there is no window yet or the window is hidden.
    std::string hint(const TutorialScreen& view) const {
        return view.window() && view.window()->visible() ? view.text()->text() : "";
    }

    /// Closes the window on display once it has come in, and waits for it to go.
    void close(const TutorialScreen& view) {
        // The first wait outlasts the fade-in, during which presses are ignored; the second
        // outlasts the fade-out. One call therefore takes 1.3 seconds, after which the next hint
        // of the run, if there is one, is already up.
        game.run(FADE + 0.05);
        game.tap(*view.closeButton());
        game.run(FADE + 0.05);
    }

    GameDriver game;
    int shownReports = 0;
    int hiddenReports = 0;
};

TEST_F(TutorialTest, OnlyTheFirstRacesOnTheFirstFourNormalPuzzlesHaveHints) {
    struct Case {
        std::string_view group;
        int id, stars;
        bool hints;
    };
    // Each refused case differs from an accepted one in a single respect: puzzle 5 is past the
    // fourth, puzzle 2 already has a star, and the others are outside the normal group.
    const Case cases[] = {{"normal", 4, 0, true},
                          {"normal", 5, 0, false},
                          {"hard", 1, 0, false},
                          {"normal", 2, 1, false},
                          {"bonus", 1, 0, false}};
    for (const Case& race : cases) {
        // Stars go to the normal group even for hard and bonus races, so normal puzzle 1 stands at
        // 0 stars and only the race's group can rule the hints out.
        Models::puzzleModule().setPuzzleStars("normal", race.id, race.stars);
        // The profile's last group plays no part: it is the race's own that counts.
        Models::puzzleModule().setLastPuzzle(race.group == "normal" ? "hard" : "normal", 1);
        EXPECT_EQ(startRace(race.id, race.group) != nullptr, race.hints) << race.group << " " << race.id;
        // Runs for refused races too, and waits, so that no overlay is left to make the next case
        // look accepted.
        run(contexts::HANDLER_HIDE_TUTORIAL);
        game.waitForScreenToGo(TutorialComponent::SCREEN);
    }
    EXPECT_FALSE(paused());
}

TEST_F(TutorialTest, TheFirstPuzzleGivesTwoHintsInOneRunThatHoldsTheRaceStill) {
    TutorialScreen& view = raceWithHints(1);
    EXPECT_EQ(hint(view), Locale::text(20000));
    EXPECT_TRUE(paused());
    EXPECT_TRUE(view.blocker().visible());
    // Reports count runs, not hints: this stays at 1 through the second hint, and the hidden
    // report comes only after the last.
    EXPECT_EQ(shownReports, 1);
    // The hand stands above the cannon, pointing down at it.
    EXPECT_EQ(view.handContainer().x(), game.stagePoint().x);
    EXPECT_EQ(view.handContainer().y(), game.stagePoint(0.5, 1).y - 60);

    // Only one frame has passed since the window appeared, so this tap lands well inside the fade.
    game.tap(*view.closeButton());
    game.run(0.1);
    EXPECT_EQ(hint(view), Locale::text(20000)) << "a press during the fade-in is ignored";

    close(view);
    EXPECT_EQ(hint(view), Locale::text(20001));
    EXPECT_TRUE(paused());
    EXPECT_FALSE(view.blocker().visible()) << "a hint that follows in the same run lets touches through";
    EXPECT_EQ(shownReports, 1);

    close(view);
    EXPECT_EQ(hint(view), "");
    EXPECT_FALSE(paused());
    EXPECT_EQ(hiddenReports, 1);
}

TEST_F(TutorialTest, TheFirstPuzzleRemindsAnIdlePlayerToShootOnce) {
    TutorialScreen& view = raceWithHints(1);
    close(view);
    close(view);
    Publisher::send(Publisher::GAME_SCREEN_READY);
    // Brackets the idle time, counted from the ready message: 0.2 seconds short of it nothing
    // shows, and 0.3 seconds past it the reminder is up.
    game.run(TutorialScreen::IDLE_SECONDS_BEFORE_REMINDER - 0.2);
    EXPECT_EQ(hint(view), "");
    game.run(0.5);
    EXPECT_EQ(hint(view), Locale::text(20002));
    EXPECT_TRUE(paused());
    close(view);
    game.run(10);
    EXPECT_EQ(hint(view), "");
    EXPECT_EQ(shownReports, 2);
    EXPECT_EQ(hiddenReports, 2);
}

TEST_F(TutorialTest, AShotBeforeTheIdleTimeMeansNoReminder) {
    TutorialScreen& view = raceWithHints(1);
    close(view);
    close(view);
    Publisher::send(Publisher::GAME_SCREEN_READY);
    // Must stay shorter than the idle time, or the reminder would be up before the shot.
    game.run(2);
    const simulation::GameEvent shot = simulation::FiredEvent{};
    view.readTick({&shot, 1});
    game.run(10);
    EXPECT_EQ(hint(view), "");
}

TEST_F(TutorialTest, EachGroupOfAbilitiesHasItsHintOnce) {
    TutorialScreen& view = raceWithHints(2);
    EXPECT_EQ(hint(view), Locale::text(20005));
    close(view);
    Publisher::send(Publisher::GAME_SCREEN_READY);

    // The event points to an Ability that dies when this lambda returns, so the hint that appears
    // two seconds later must rest on what readTick() took during the call.
    const auto trigger = [&view](int id) {
        simulation::Ability ability;
        ability.id = id;
        const simulation::GameEvent event = simulation::AbilityTriggeredEvent{&ability};
        view.readTick({&event, 1});
    };
    trigger(5);
    game.run(1.5);
    EXPECT_FALSE(paused()) << "the hint waits for the ability to be seen";
    game.run(0.5);
    EXPECT_EQ(hint(view), Locale::text(20008));
    EXPECT_TRUE(paused());
    close(view);

    // These ids share their hint with ability 5, which has been shown. Three seconds is longer
    // than the delay before a hint, so a repeat would be visible by then; ability 8 belongs to
    // another group and still gets its own.
    for (const int id : {4, 6, 9, 13}) {
        trigger(id);
    }
    game.run(3);
    EXPECT_EQ(hint(view), "");
    trigger(8);
    game.run(2.1);
    EXPECT_EQ(hint(view), Locale::text(20009));
}

TEST_F(TutorialTest, LeavingTheRaceGivesThePauseBackOnce) {
    TutorialScreen& view = raceWithHints(1);
    // Leaves during the fade-in of the first hint, with the second still queued.
    game.run(0.2);
    run(contexts::HANDLER_HIDE_TUTORIAL);
    game.waitForScreenToGo(TutorialComponent::SCREEN);
    EXPECT_FALSE(paused());
    EXPECT_EQ(hiddenReports, 1);
    // What was still waiting does not outlive the overlay.
    EXPECT_EQ(view.queuedCount(), 0U);
    // Gives any leftover hint time to pause the race again.
    game.run(1);
    EXPECT_FALSE(paused());
}

// Keeps the overlay object alive when it is hidden, so what it remembers of hints shown carries
// over to the next race.
struct KeptTutorialTest : TutorialTest {
    KeptTutorialTest() : TutorialTest({.config = R"({"memory": {"remove_screens_on_hide": false}})"}) {}
};

TEST_F(KeptTutorialTest, AKeptOverlayRepeatsNoHintAndIgnoresTheRaceWhileHidden) {
    TutorialScreen& view = raceWithHints(3);
    EXPECT_EQ(hint(view), Locale::text(20003));
    run(contexts::HANDLER_HIDE_TUTORIAL);
    game.waitForScreenToGo(TutorialComponent::SCREEN);
    EXPECT_FALSE(paused());

    Publisher::send(Publisher::GAME_SCREEN_ASSEMBLED);
    EXPECT_EQ(view.queuedCount(), 0U);
    // The same address proves that the overlay was reused, which is what makes the missing hint
    // below a matter of its memory.
    EXPECT_EQ(startRace(3), &view);
    Publisher::send(Publisher::GAME_SCREEN_ASSEMBLED);
    game.run(1);
    EXPECT_EQ(hint(view), "");
    EXPECT_FALSE(paused());
}

struct PhoneTutorialTest : TutorialTest {
    PhoneTutorialTest() : TutorialTest({.device = Device::Phone}) {}
};

TEST_F(PhoneTutorialTest, TheSecondHintHasNoHandInPortrait) {
    TutorialScreen& view = raceWithHints(1);
    close(view);
    EXPECT_EQ(hint(view), Locale::text(20001));
    EXPECT_EQ(view.handContainer().alpha(), 0);
}

TEST_F(PhoneTutorialTest, ClosingTheGameDuringAHintIsClean) {
    // The restart comes with a hint on display, the race paused and another hint waiting.
    raceWithHints(1);
    game.run(0.2);
    EXPECT_NO_THROW(game.restart());
}

} // namespace
