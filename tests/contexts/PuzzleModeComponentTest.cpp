/*
 * Runs the flow around the puzzle map in whole games: choosing an ability set, paying for a race,
 * saving the map's choices and drawing a popup after the results. Each game starts from a profile
 * written by the test, so purse and chosen set are known from the first frame. The tests publish
 * the events that the map's controls would send and then look at three places: counters hung on
 * the flow's signals, the screens that are up, and the profile.
 */
#include "contexts/PuzzleModeComponent.h"

#include "app/Publisher.h"
#include "contexts/Flow.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "support/game/GameDriver.h"
#include "views/map/MapScreen.h"

#include <gtest/gtest.h>

namespace {

using app::Publisher;
using support::GameDriver;
using zintar::localization::Locale;

/// The map on screen for a profile with that purse and that ability set chosen.
struct PuzzleFlowTest : testing::Test {
    static support::GameOptions options(int coins, int gems, int abilitySet, std::string config = {}) {
        support::GameOptions options;
        options.config = std::move(config);
        // The values are captured by copy because the game calls this when it sets up its profile,
        // after this function has returned. Puzzle 1 gets its three stars and becomes the last one
        // played, which lets the tests go on to puzzle 2.
        options.profile = [=](models::PuzzleModeModule& puzzle) {
            puzzle.setCoins(coins);
            puzzle.setPremiumCoins(gems);
            puzzle.setLastUsedAbilitySet(abilitySet);
            puzzle.setPuzzleStars("normal", 1, 3);
            puzzle.setLastPuzzle("normal", 1);
        };
        return options;
    }

    /// Counts a signal of the flow.
    int& count(GameDriver& game, contexts::SignalName signal) {
        // Both deques keep their elements in place as they grow. The handler holds a reference to
        // its counter, and the name's text lives on in the fixture. Building the name from the
        // signal's text gives each counted signal a handler of its own, so two counters in one
        // game don't replace each other.
        int& counter = counters.emplace_back(0);
        const contexts::HandlerName handler{names.emplace_back("test_" + std::string(signal.text))};
        game.context().registerSignalHandler(handler, [&counter] { ++counter; });
        game.context().appendSignalHandlers(signal, {handler});
        return counter;
    }

    static views::map::MapScreen& showMap(GameDriver& game) {
        // As the title does once everything before it has loaded.
        game.waitForScreen("title");
        // Sent directly instead of tapping the title. The map's screen exists before it is ready,
        // so the wait below has to come before a test uses it.
        game.context().sendSignal(contexts::SIGNAL_TITLE_SCREEN_HIDDEN);
        game.waitForScreen("map");
        auto& map = dynamic_cast<views::map::MapScreen&>(*game.context().getScreen("map"));
        game.waitUntil([&] { return map.isScreenReady(); }, "the map");
        return map;
    }

    std::deque<int> counters;
    std::deque<std::string> names;
};

// Checks both sides of each price. A purse of 700 coins pays for set 1 and 699 does not, even with
// nine gems beside them. Five gems pay for set 2 and four do not, even with 900 coins. Set -1
// stands for no set and starts with an empty purse.
TEST_F(PuzzleFlowTest, ASetThatCostsTheWholePurseStillStartsTheRace) {
    struct Case {
        int coins;
        int gems;
        int set;
        int refusal;
    };
    // Set 1 costs 700 coins and set 2 five gems.
    for (const Case c :
         {Case{700, 0, 1, 0}, Case{699, 9, 1, 2200}, Case{0, 5, 2, 0}, Case{900, 4, 2, 2201}, Case{0, 0, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.gems << " gems, set " << c.set);
        // A new game for each case, so no purse, signal count or open screen carries over from the
        // case before.
        GameDriver game(options(c.coins, c.gems, c.set));
        const int& starts = count(game, contexts::SIGNAL_PUZZLE_START);
        const int& hides = count(game, contexts::SIGNAL_PUZZLE_HIDDEN);
        showMap(game);
        Publisher::send_p(Publisher::PUZZLE_START_CLICKED, app::PuzzleChoice{"normal", 2});
        // After a refusal one more second is played before the counts are read, so that a race
        // starting late would still be caught. The refused set stays the chosen one in the
        // profile.
        if (c.refusal != 0) {
            game.waitForText(Locale::text(c.refusal));
            game.waitForScreenToGo("notification");
            game.run(1);
            EXPECT_EQ(starts + hides, 0);
            EXPECT_TRUE(game.isOnScreen("map"));
            EXPECT_EQ(models::Models::puzzleModule().lastUsedAbilitySet(), c.set);
            continue;
        }
        game.waitUntil([&] { return starts == 1; }, "the race to start");
        EXPECT_EQ(hides, 1);
        EXPECT_EQ(models::Models::puzzleMode().currentPuzzleId(), 2);
        // Whatever the configuration keeps, the map goes.
        EXPECT_EQ(game.context().getScreen("map"), nullptr);
    }
}

// The purse holds exactly the five gems that set 2 costs, so the flow gets as far as its question.
// The new set is in the profile as soon as the event has been published, and label 1017 backs out
// of the race without putting set 0 back.
TEST_F(PuzzleFlowTest, AChosenSetIsSavedBeforeTheQuestionAndBackingOutKeepsIt) {
    GameDriver game(options(300, 5, 0));
    const int& starts = count(game, contexts::SIGNAL_PUZZLE_START);
    showMap(game);
    Publisher::send_p(Publisher::PUZZLE_ABILITY_CHANGED, 2);
    EXPECT_EQ(models::Models::puzzleModule().lastUsedAbilitySet(), 2);
    // The expected question comes from the component itself, so the test keeps to the set asked
    // about and not to the wording.
    game.waitForText(game.context().getComponentByType<contexts::PuzzleModeComponent>()->confirmQuestion(2));
    game.run(1);
    game.tapText(Locale::text(1017));
    game.waitForScreenToGo("msg");
    EXPECT_EQ(models::Models::puzzleModule().lastUsedAbilitySet(), 2);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(game.isOnScreen("map"));
}

// The profile starts with puzzle 1 of the normal group, so finding puzzle 4 of the hard group
// proves that both halves of the choice were written.
TEST_F(PuzzleFlowTest, TheMapsChoicesGoIntoTheProfile) {
    GameDriver game(options(300, 5, 0));
    showMap(game);
    Publisher::send_p(Publisher::PUZZLE_LEVEL_CHANGED, app::PuzzleChoice{"hard", 4});
    Publisher::send_p(Publisher::PUZZLE_MASCOT_CHANGED, 53);
    Publisher::send_p(Publisher::PUZZLE_AVATAR_SELECTED, std::string("edith"));
    const models::PuzzleModeModule& puzzle = models::Models::puzzleModule();
    EXPECT_EQ(puzzle.lastPuzzleGroup(), "hard");
    EXPECT_EQ(puzzle.lastPuzzle(), 4);
    EXPECT_EQ(puzzle.lastUsedMascot(), 53);
    EXPECT_EQ(puzzle.avatar(), "edith");
}

// Chances of 0 and 1 take the luck out of the draw. With both at 1, three dismissals bring three
// rating popups and no ad offer, which shows that the rating is drawn first and that a hit ends
// the draw. The offer gets its turn when the rating misses.
TEST_F(PuzzleFlowTest, ADismissalDrawsAtMostOnePopup) {
    struct Case {
        const char* config;
        int rate;
        int ads;
    };
    const Case cases[] = {
        {R"({"rate_app": {"popup_chance": 0}, "ad_service": {"popup_chance": 0}})", 0, 0},
        {R"({"rate_app": {"popup_chance": 1}, "ad_service": {"popup_chance": 1}})", 3, 0},
        {R"({"rate_app": {"popup_chance": 0}, "ad_service": {"popup_chance": 1}})", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        GameDriver game(options(0, 0, 0, c.config));
        const int& rate = count(game, contexts::SIGNAL_PUZZLE_SHOW_RATE_POPUP);
        const int& ads = count(game, contexts::SIGNAL_PUZZLE_SHOW_AD_SERVICE_POPUP);
        for (int i = 0; i < 3; ++i) {
            Publisher::send(Publisher::PUZZLE_RESULTS_DISMISSED);
        }
        EXPECT_EQ(rate, c.rate);
        EXPECT_EQ(ads, c.ads);
    }
}

// Compares addresses, since the point is that the signal leaves the current mode object in place
// instead of setting up another.
TEST_F(PuzzleFlowTest, ShowingThePuzzleKeepsTheModeOfTheLastRace) {
    GameDriver game(options(0, 0, 0));
    showMap(game);
    models::GameMode* mode = &models::Models::gameMode();
    game.context().sendSignal(contexts::SIGNAL_GAME_HIDDEN);
    EXPECT_EQ(&models::Models::gameMode(), mode);
}

TEST_F(PuzzleFlowTest, TheVideoOfferHandlersAreRegisteredAndChangeNothingInPlay) {
    GameDriver game(options(120, 7, 0));
    showMap(game);
    auto& flow = *game.context().getComponentByType<contexts::PuzzleModeComponent>();
    // A list skips a name that nothing is registered under, so each handler shows itself by what it does.
    const auto run = [&](contexts::HandlerName handler) {
        // The test's own signal has its list replaced on each call, so one handler runs at a time
        // and its effect can be told from the others.
        constexpr contexts::SignalName SIGNAL{"test_video_offer"};
        game.context().setSignalHandlers(SIGNAL, {handler});
        game.context().sendSignal(SIGNAL);
    };
    // The first and last handlers flip the component's flag, which shows that they are registered.
    // The one between them must leave the purse at the 120 coins and 7 gems it started with.
    run(contexts::HANDLER_SET_VIDEO_AD_AVAILABLE);
    EXPECT_TRUE(flow.videoAdAvailable());
    run(contexts::HANDLER_GIVE_VIDEO_AD_REWARD);
    EXPECT_EQ(models::Models::puzzleModule().coins(), 120);
    EXPECT_EQ(models::Models::puzzleModule().premiumCoins(), 7);
    run(contexts::HANDLER_SET_VIDEO_AD_UNAVAILABLE);
    EXPECT_FALSE(flow.videoAdAvailable());
    EXPECT_TRUE(game.isOnScreen("map"));
}

} // namespace
