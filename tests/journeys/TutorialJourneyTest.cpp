/*
 * Checks how hints hold up a race: they pause it, play their own tune and let it go on once
 * dismissed. The fixture starts a race and returns when its first hint can be read, and the tests
 * go on from there by tapping the hints or leaving the race. Texts are found through their locale
 * numbers, so the tests do not depend on the wording.
 */
#include "contexts/Flow.h"
#include "contexts/MusicComponent.h"
#include "contexts/OptionsComponent.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "support/game/GameDriver.h"
#include "views/game/GameScreen.h"
#include "views/options/OptionsScreen.h"
#include "views/tutorial/TutorialScreen.h"

#include <gtest/gtest.h>

namespace {

using support::GameDriver;
using views::TutorialScreen;
using zintar::localization::Locale;

struct TutorialJourney : testing::TestWithParam<support::Device> {
    // Each test gets its own driver, started on the device under test.
    GameDriver game{{.device = GetParam()}};

    /// The first race on a puzzle, up to its first hint.
    TutorialScreen& startFirstRace(int puzzle = 1, int firstHint = 20000) {
        // Starts from the title, so the game must be freshly started or restarted when this is
        // called. The wait for the hint's text comes before the cast, because the tutorial screen
        // has to exist by then.
        game.tapText(Locale::text(1013));
        game.run(2);
        game.startPuzzle(puzzle);
        game.dismissLineup();
        game.waitForText(Locale::text(firstHint));
        return dynamic_cast<TutorialScreen&>(*game.context().getScreen("tutorial"));
    }

    // A track that is fading out counts as no longer playing, and so does an empty slot.
    bool tutorialMusicPlays() {
        const auto* music = game.context().getComponentByType<contexts::MusicComponent>();
        const app::SoundProxy* track = music->slot(contexts::MusicComponent::MUSIC_TUTORIAL).data();
        return track && track->isMusicPlaying() && !track->isMusicFadingOut();
    }

    static bool paused() { return models::Models::gameMode().isPaused(); }
};

TEST_P(TutorialJourney, TheFirstRaceWaitsForItsHintsWithTheirOwnTune) {
    TutorialScreen& tutorial = startFirstRace();
    auto& race = dynamic_cast<views::GameScreen&>(*game.context().getScreen("game"));
    game.run(1);
    EXPECT_TRUE(paused());
    EXPECT_TRUE(tutorialMusicPlays());
    game.snap("tutorial-journey-first-hint");

    // Dismissing the first hint brings the second one, and the race must stay paused between them.
    game.tapText(Locale::text(1018));
    game.waitForText(Locale::text(20001));
    game.run(1);
    EXPECT_TRUE(paused());
    game.snap("tutorial-journey-second-hint");
    game.tapText(Locale::text(1018));
    // The pause ends with the last hint, while the countdown still has to run before the race is
    // timed.
    game.waitUntil([&] { return !tutorial.isTutorialVisible(); }, "the hints to go");
    EXPECT_FALSE(paused());
    game.waitUntil([&] { return race.timerStarted(); }, "the countdown's end");
    EXPECT_TRUE(models::Models::gameMode().isGamePlaying());
    // The tune may outlast the hints, so its end is awaited and not expected at once.
    game.waitUntil([&] { return !tutorialMusicPlays(); }, "the tutorial's tune to go");
}

TEST_P(TutorialJourney, LeavingTheRaceDuringAHintGoesBackToTheMap) {
    startFirstRace();
    game.run(1);
    auto& options = dynamic_cast<views::OptionsScreen&>(*game.context().getScreen(contexts::OptionsComponent::SCREEN));
    // The options must stay within reach although the race is paused by a hint. The two texts
    // tapped next lead out of the race.
    game.tap(options.plate());
    game.tapText(Locale::text(53));
    game.tapText(Locale::text(1014));
    game.waitForScreenToGo("game");
    game.waitForScreen("map");
    // Neither the hint nor its pause may outlive the race that they belonged to.
    EXPECT_FALSE(game.context().isScreenShown("tutorial"));
    EXPECT_FALSE(paused());
}

TEST_P(TutorialJourney, TheLaterPuzzlesPointAtWhatTheyTeach) {
    // The hints' numbers do not follow the order of the puzzles, so each pair is written out.
    const struct {
        int puzzle, hint;
    } hints[] = {{2, 20005}, {3, 20003}, {4, 20006}};
    for (const auto& [puzzle, hint] : hints) {
        startFirstRace(puzzle, hint);
        game.run(1);
        EXPECT_TRUE(paused()) << puzzle;
        game.snap("tutorial-journey-puzzle-" + std::to_string(puzzle));
        // Brings the game back to its title, where the next turn's startFirstRace() has to begin.
        game.restart();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, TutorialJourney,
                         testing::Values(support::Device::Desktop, support::Device::Phone, support::Device::Tablet),
                         testing::PrintToStringParamName());

} // namespace
