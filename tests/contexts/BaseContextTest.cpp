/*
 * Exercises signal wiring, the showing and hiding of screens, and music slots. SignalTableTest
 * derives from the table itself and reads the order of handler calls from a string of letters,
 * while the other two fixtures go through the context of a GameDriver. Those tests wait until the
 * screen or track they need is there, then let the game run for set times and check what changed.
 * A fixture holds its game as a member, so tests share none.
 */
#include "contexts/MusicComponent.h"
#include "display/AnimatableScreen.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/SharedModule.h"
#include "shell/App.h"
#include "support/game/GameDriver.h"
#include "support/host/Errors.h"

#include <gtest/gtest.h>

namespace {

using namespace contexts;
using support::GameDriver;

struct SignalTableTest : testing::Test, SignalTable {
    static constexpr SignalName GO{"go"};
    static constexpr HandlerName A{"a"}, B{"b"}, C{"c"};

    SignalTableTest() {
        registerSignalHandler(A, [this] { log += 'a'; });
        registerSignalHandler(B, [this] { log += 'b'; });
    }

    std::string send() {
        log.clear();
        sendSignal(GO);
        return log;
    }

    std::string log;
};

// C has no handler when the list is set, so it is skipped and registering it later adds nothing.
// Registering B again leaves the wired 'b' alone and affects just the later append, which gives
// "abaB". Removal takes out both A entries and the B registered now, so the older 'b' stays.
TEST_F(SignalTableTest, NamesAreResolvedWhenTheyAreWired) {
    EXPECT_EQ(send(), "");
    setSignalHandlers(GO, {A, C, B, A});
    registerSignalHandler(C, [this] { log += 'c'; });
    registerSignalHandler(B, [this] { log += 'B'; });
    appendSignalHandlers(GO, {B});
    EXPECT_EQ(send(), "abaB");
    removeSignalHandlers(GO, {A, B});
    EXPECT_EQ(send(), "b");
}

// C logs nothing itself. Its append makes the running list C, A, B, and its set then installs a
// new list holding A, so the first send still ends with "ab" and the second gives "a".
TEST_F(SignalTableTest, ASendTakesInAdditionsButFinishesAReplacedList) {
    registerSignalHandler(C, [this] {
        appendSignalHandlers(GO, {B});
        setSignalHandlers(GO, {A});
    });
    setSignalHandlers(GO, {C, A});
    EXPECT_EQ(send(), "ab");
    EXPECT_EQ(send(), "a");
}

/// Takes a second to leave.
struct SlowScreen : zintar::display::AnimatableScreen {
    void doAnimateIn() override { ++entrances; }
    void doAnimateOut() override {
        // The exit ends when animationFinished() is called, so a hide of this screen stays pending
        // for the whole second.
        app::App::juggler().delayCall(janitor().guard([this] { animationFinished(); }), 1);
    }

    int entrances = 0;
};

struct SlowMediator : zintar::display::MediatorOf<SlowScreen> {
    using MediatorOf::MediatorOf;

    // The count goes out through a reference because the tests reach the mediator by name through
    // callMediatorFunction().
    void report(int& entrances) { entrances = view().entrances; }
};

struct ScreenFlowTest : testing::Test {
    ScreenFlowTest() {
        context.registerScreenType<SlowScreen, SlowMediator>("slow", LAYER_OVERLAY);
        context.showScreen("slow");
        game.waitForScreen("slow");
    }

    int entrances() {
        int count = 0;
        context.callMediatorFunction("slow", &SlowMediator::report, count);
        return count;
    }

    GameDriver game;
    BaseContext& context = game.context();
    int hidden = 0;
};

TEST_F(ScreenFlowTest, AHideWaitsForTheExitThenRemovesTheScreen) {
    EXPECT_EQ(entrances(), 1);
    context.hideScreen("slow", [this] { ++hidden; });
    EXPECT_FALSE(context.getScreen("slow")->touchable());
    // 0.9 and then 0.2 seconds fall on either side of the one-second exit, so the callback must
    // come from its end.
    game.run(0.9);
    EXPECT_EQ(hidden, 0);
    game.run(0.2);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(support::errorOf([&] { entrances(); }), "Function not found.");

    // With the screen already gone there is no exit to wait for, and the callback runs before
    // hideScreen() returns.
    context.hideScreen("slow", [this] { ++hidden; });
    EXPECT_EQ(hidden, 2);
    EXPECT_ANY_THROW(context.showScreen("unknown"));
}

TEST_F(ScreenFlowTest, AShowDuringTheExitCancelsTheHide) {
    context.hideScreen("slow", [this] { ++hidden; });
    game.run(0.5);
    context.showScreen("slow");
    // This runs to 1.5 seconds after the hide, past the point where the exit would have ended, so
    // a hide still pending would show up in the count.
    game.run(1);
    EXPECT_TRUE(game.isOnScreen("slow"));
    EXPECT_EQ(entrances(), 2);
    EXPECT_EQ(hidden, 0);

    // With the third argument true the screen leaves the stage but its object stays with the
    // context.
    context.hideScreen("slow", {}, true);
    game.waitForScreenToGo("slow");
    EXPECT_NE(context.getScreen("slow"), nullptr);
}

struct MusicTest : testing::Test {
    // Gives null while the slot has no track, which is why waitForMusic() tests the pointer first.
    app::SoundProxy* track(MusicComponent::Slot slot) {
        return game.context().getComponentByType<MusicComponent>()->slot(slot).data();
    }

    void run(HandlerName handler) {
        constexpr SignalName SIGNAL{"test"};
        // Setting replaces the list, so a later call runs its own handler without the earlier
        // ones.
        game.context().setSignalHandlers(SIGNAL, {handler});
        game.context().sendSignal(SIGNAL);
    }

    void waitForMusic(MusicComponent::Slot slot) {
        game.waitUntil([&] { return track(slot) && track(slot)->isMusicPlaying(); }, "the music");
    }

    GameDriver game{{.device = support::Device::Phone, .config = R"({"audio": {"stop_sound_on_deactivate": true}})"}};
};

TEST_F(MusicTest, RaceMusicLoadsWithNoScreenLoadingAndResumesFromThePause) {
    game.waitUntil([] { return app::App::instance()->assetManager().allLoaded(); }, "the start-up's loads");
    run(HANDLER_LOAD_GAME_MUSIC);
    run(HANDLER_START_GAME_MUSIC);
    waitForMusic(MusicComponent::MUSIC_GAME);
    const app::SoundProxy& music = *track(MusicComponent::MUSIC_GAME);
    game.run(1);
    const double pausedAt = music.getTime();

    run(HANDLER_PAUSE_GAME_MUSIC);
    game.run(3);
    EXPECT_FALSE(music.isMusicPlaying());
    run(HANDLER_UNPAUSE_GAME_MUSIC);
    game.run(0.5);
    // Times are in milliseconds: half a second after the resume adds 500, whereas music that had
    // played on through the pause would be about 3500 ahead.
    EXPECT_NEAR(music.getTime(), pausedAt + 500, 40);
}

TEST_F(MusicTest, SwitchingAwayPausesMusicAndDropsWhatWasFadingOut) {
    run(HANDLER_START_GAME_INTRO_MUSIC);
    waitForMusic(MusicComponent::MUSIC_UI);
    waitForMusic(MusicComponent::MUSIC_GAME_INTRO);
    // The UI music is stopped just before focus is lost, so it must not come back with the intro
    // music when focus returns.
    run(HANDLER_STOP_UI_MUSIC);
    game.setFocus(false);
    game.frame();
    EXPECT_EQ(game.soundsPlaying(), 0U);
    game.setFocus(true);
    game.frame();
    EXPECT_FALSE(track(MusicComponent::MUSIC_UI)->isMusicPlaying());
    EXPECT_TRUE(track(MusicComponent::MUSIC_GAME_INTRO)->isMusicPlaying());
}

TEST_F(MusicTest, TheSavedSwitchesComeBack) {
    models::Models::sharedModule().setMusicVolume(0);
    game.restart();
    EXPECT_FALSE(app::SoundProxy::isMusicOn());
    EXPECT_TRUE(app::SoundProxy::isSoundOn());
}

} // namespace
