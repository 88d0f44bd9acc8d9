#include "app/Config.h"
#include "app/Publisher.h"
#include "contexts/AdServiceComponent.h"
#include "contexts/RatePopupComponent.h"
#include "contexts/SharedContext.h"
#include "display/Mediator.h"
#include "display/Screen.h"
#include "foundation/localization/Locale.h"
#include "mediators/RateAppButtonHost.h"
#include "models/Models.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "shell/App.h"
#include "support/game/GameDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace contexts;
using platform::AdService;
using support::Device;
using support::GameDriver;
using zintar::localization::Locale;

// The figures are picked to tell outcomes apart. An interval of 2.9 shows whether the fraction
// counts, a reward of 3 or 5 gems tells which prompt paid, and a chance of 0.5 lies between the
// fixed random numbers 0.4 and 0.6 used below.
constexpr std::string_view PROMPTS = R"({
    "ad_service": {"app_id": "plimbo-test", "ad_interval_minutes": 2.9, "reward_gem_count": 3},
    "rate_app": {"link": "https://rate.example/plimbo", "reward_gem_count": 5, "rate_popup_chance_per_minute": 0.5},
})";

/// A game at its title, whose ads and rating are the test's.
struct PromptsTest : testing::Test {
    // The title can be up before the start-up's loads are done, so both are waited for. A test
    // that began earlier would run its prompts while loading still goes on.
    explicit PromptsTest(Device device = Device::Desktop) : game({.device = device, .config = std::string(PROMPTS)}) {
        game.waitForScreen("title");
        game.waitUntil([] { return app::App::instance()->assetManager().allLoaded(); }, "the start-up's loads");
    }

    SharedContext& context() { return dynamic_cast<SharedContext&>(game.context()); }
    support::ScriptedAds& ads() { return game.host().ads(); }

    // Setting the handlers replaces the signal's list, so a second call runs just the handler it
    // was given and not the one before it as well. The handler has run by the time this returns,
    // which lets the tests check its effect on the next line.
    void run(HandlerName handler) {
        constexpr SignalName SIGNAL{"test"};
        context().setSignalHandlers(SIGNAL, {handler});
        context().sendSignal(SIGNAL);
    }

    /// Counts each time the signal is sent.
    int& countSignal(SignalName signal) {
        // The count returned is a reference into a deque, which stays valid as later counts are
        // appended. In a vector, growth would leave the earlier references and the handlers'
        // captures dangling.
        static constexpr HandlerName COUNTER{"test_counter"};
        int& count = counts.emplace_back(0);
        context().registerSignalHandler(COUNTER, [&count] { ++count; });
        context().appendSignalHandlers(signal, {COUNTER});
        return count;
    }

    // Gives the box 0.7 seconds before the tap and then waits until it has gone, so that the next
    // prompt starts with no box on screen. The label is a text number, which keeps the tests free
    // of the wording.
    void answer(int label) {
        game.run(0.7);
        game.tapText(Locale::text(label));
        game.waitForScreenToGo("msg");
    }

    // The host's clock counts in milliseconds, so 1.99 minutes go in as 119,400.
    void minutesPass(double minutes) { game.host().advance(minutes * 60 * 1000); }

    /// Earned since the start.
    int gems() const { return models::Models::puzzleModule().premiumCoins() - startingGems; }

    // The game has to stay declared before the starting gems. Members are initialised in this
    // order, and the purse read on the next line belongs to the profile that the game sets up.
    GameDriver game;
    int startingGems = models::Models::puzzleModule().premiumCoins();
    std::deque<int> counts;
};

// On the default desktop device there is no ad component to test, so these run as a phone.
struct AdsTest : PromptsTest {
    AdsTest() : PromptsTest(Device::Phone) {}
};

// Follows the signal that brings the map back through the three ways a request can go: nothing
// cached, an ad shown and dismissed, and an ad held back by the interval. The count must rise by
// exactly one in each, or the player would be left without a map.
TEST_F(AdsTest, AnAdBetweenRacesHoldsTheMapBackUntilItIsDismissed) {
    EXPECT_EQ(ads().startedAs, "plimbo-test");
    EXPECT_EQ(ads().cacheRequests, 1) << "start-up asks for one";
    int& complete = countSignal(SIGNAL_SHOW_INTERSTITIAL_COMPLETE);

    run(HANDLER_SHOW_INTERSTITIAL);
    EXPECT_EQ(complete, 1) << "with nothing cached the map comes back at once";
    EXPECT_EQ(ads().showRequests, 0);

    ads().cached = true;
    run(HANDLER_SHOW_INTERSTITIAL);
    EXPECT_EQ(ads().showRequests, 1);
    EXPECT_EQ(ads().cacheRequests, 2);
    // The ad coming up must not release the map. Its dismissal does, so the count stays at 1 here
    // and reaches 2 below.
    ads().emit(AdService::Event::Shown);
    EXPECT_EQ(complete, 1);
    ads().emit(AdService::Event::Dismissed);
    EXPECT_EQ(complete, 2);

    // No time has passed since the last ad, so this request shows nothing and completes at once.
    run(HANDLER_SHOW_INTERSTITIAL);
    EXPECT_EQ(ads().showRequests, 1) << "one ad an interval";
    EXPECT_EQ(complete, 3);
}

// The 2.9 minutes of the configuration count as 2. The timer is silent at 1.99 minutes, asks at
// 2.01 and asks again at 4.01. Rounding up would put the first request near 3 and fail the second
// check.
TEST_F(AdsTest, TheIntervalIsWholeMinutesAndAsksAgainWhileNothingIsCached) {
    int& complete = countSignal(SIGNAL_SHOW_INTERSTITIAL_COMPLETE);
    ads().cached = true;
    run(HANDLER_SHOW_INTERSTITIAL);
    ads().emit(AdService::Event::Dismissed);
    ads().cached = false;
    const int asked = ads().cacheRequests;

    // The first run began at start-up, so it ends two minutes after that, sooner than two after the show.
    minutesPass(1.99);
    EXPECT_EQ(ads().cacheRequests, asked);
    minutesPass(0.02);
    EXPECT_EQ(ads().cacheRequests, asked + 1) << "nothing was cached, so the timer asks and runs again";
    minutesPass(2);
    EXPECT_EQ(ads().cacheRequests, asked + 2);

    // With an ad cached, the end of the interval makes no further request and merely allows the
    // next show. The completion count stays at 1 because this second ad is never dismissed.
    ads().cached = true;
    minutesPass(2);
    EXPECT_EQ(ads().cacheRequests, asked + 2);
    run(HANDLER_SHOW_INTERSTITIAL);
    EXPECT_EQ(ads().showRequests, 2);
    EXPECT_EQ(complete, 1);
}

// The same event reports a failed cache request and a failure of the ad on screen, so the
// component has to know whether an ad is showing. The last emit comes after that ad is over and
// must not release the map a second time.
TEST_F(AdsTest, AnAdThatFailsOnScreenLetsTheMapBackOnce) {
    int& complete = countSignal(SIGNAL_SHOW_INTERSTITIAL_COMPLETE);
    ads().emit(AdService::Event::Failed);
    EXPECT_EQ(complete, 0) << "a failed cache request is ignored";

    ads().cached = true;
    run(HANDLER_SHOW_INTERSTITIAL);
    ads().emit(AdService::Event::Failed);
    EXPECT_EQ(complete, 1);
    ads().emit(AdService::Event::Failed);
    EXPECT_EQ(complete, 1);
}

// Label 1015 declines and 1014 accepts. Accepting pays the 3 gems with no event from the ad
// service, so the reward does not hang on the ad being watched to its end.
TEST_F(AdsTest, TheOfferRewardsAYesAtOnceAndThanksAMomentLater) {
    run(HANDLER_SHOW_AD_SERVICE_POPUP);
    game.run(1);
    EXPECT_FALSE(game.isOnScreen("msg")) << "there is nothing to offer";

    ads().cached = true;
    run(HANDLER_SHOW_AD_SERVICE_POPUP);
    game.waitForText(Locale::text(3004));
    answer(1015);
    EXPECT_EQ(ads().showRequests, 0);
    EXPECT_EQ(gems(), 0);

    run(HANDLER_SHOW_AD_SERVICE_POPUP);
    game.run(0.7);
    game.tapText(Locale::text(1014));
    EXPECT_EQ(gems(), 3);
    EXPECT_EQ(ads().showRequests, 1);
    // Half a second after the yes the thanks are not up yet. They come later by themselves and are
    // sent away with label 1019.
    game.run(0.5);
    EXPECT_EQ(game.findText(Locale::text(3003)), nullptr);
    game.waitForText(Locale::text(3003));
    answer(1019);

    // The ad that was chosen does not use up the one between races.
    run(HANDLER_SHOW_INTERSTITIAL);
    EXPECT_EQ(ads().showRequests, 2);
}

// The system version is changed before a restart so that the start-up sees it. The counter and the
// number of requests are taken after the restart, which keeps the fixture's first start, with ads,
// out of the comparison. Ten minutes would hold five intervals of two minutes, so a timer still
// running would show up as extra requests.
TEST_F(AdsTest, AnOldSystemHasNoAdsAndTheMapAlwaysComesBack) {
    game.host().device().os = "iPhone OS 5.1";
    game.restart();
    game.waitForScreen("title");
    int& complete = countSignal(SIGNAL_SHOW_INTERSTITIAL_COMPLETE);
    ads().startedAs.reset();
    ads().cached = true;
    const int asked = ads().cacheRequests;
    run(HANDLER_SHOW_INTERSTITIAL);
    run(HANDLER_SHOW_AD_SERVICE_POPUP);
    minutesPass(10);
    game.run(1);
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(ads().showRequests, 0);
    EXPECT_EQ(ads().cacheRequests, asked);
    EXPECT_FALSE(game.isOnScreen("msg"));
}

TEST_F(PromptsTest, ABrowserHasNoAdsButItsMapComesBack) {
    EXPECT_EQ(context().getComponentByType<AdServiceComponent>(), nullptr);
    EXPECT_FALSE(ads().startedAs);
}

TEST_F(PromptsTest, TheRatePromptReachesTheRealMap) {
    game.tapText(Locale::text(1013));
    game.waitForScreen("map");
    run(HANDLER_SHOW_POPUP);
    answer(1014);
    EXPECT_EQ(gems(), 5);
    EXPECT_NO_THROW(context().getComponentByType<RatePopupComponent>()->onShowTimer());
}

/// Stands in for the map, counting the calls of the rate prompt.
struct MapStandIn : zintar::display::MediatorOf<zintar::display::Screen>, mediators::RateAppButtonHost {
    using MediatorOf::MediatorOf;

    void showRateAppButton() override { ++shown; }
    void hideRateAppButton() override { ++hidden; }

    // The context builds the mediator itself and the tests hold no instance, so the counts are
    // static. They outlive a test and have to be set back to zero by the fixture.
    static inline int shown = 0;
    static inline int hidden = 0;
};

struct RateTest : PromptsTest {
    RateTest() {
        MapStandIn::shown = MapStandIn::hidden = 0;
        // Takes the name of the real map, so it has to be done before a test first shows that
        // screen.
        context().registerScreenType<zintar::display::Screen, MapStandIn>("map", LAYER_BASE);
    }

    RatePopupComponent& rating() { return *context().getComponentByType<RatePopupComponent>(); }

    // Gives one star to puzzles 1 up to the count. Calling it with 5 after 4 therefore adds one
    // starred puzzle and leaves five in all.
    static void starPuzzles(int count) {
        for (int id = 1; id <= count; ++id) {
            models::Models::puzzleModule().setPuzzleStars("normal", id, 1);
        }
    }
};

// A no, label 1015, sets the rated flag and hides the button but opens nothing and pays nothing. A
// yes, label 1014, also opens the configured page and pays 5 gems. The third round, with the map
// hidden, pays again and brings the total to 10 while the button's count stays at 2.
TEST_F(RateTest, EitherAnswerCountsAsRatedButOnlyAYesOpensThePageAndPays) {
    context().showScreen("map");
    run(HANDLER_SHOW_POPUP);
    game.waitForText(Locale::text(3002));
    answer(1015);
    EXPECT_TRUE(models::Models::puzzleModule().hasUserRatedApp());
    EXPECT_TRUE(game.openedUrls().empty());
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(MapStandIn::hidden, 1);

    run(HANDLER_SHOW_POPUP);
    answer(1014);
    EXPECT_EQ(game.openedUrls(), std::vector<std::string>{"https://rate.example/plimbo"});
    EXPECT_EQ(gems(), 5);
    EXPECT_EQ(MapStandIn::hidden, 2);
    game.waitForText(Locale::text(3003));
    answer(1019);

    context().hideScreen("map");
    run(HANDLER_SHOW_POPUP);
    answer(1014);
    EXPECT_EQ(gems(), 10) << "the prompt itself does not read the flag";
    EXPECT_EQ(MapStandIn::hidden, 2) << "the map is called only while it is shown";
}

TEST_F(RateTest, TheButtonComesForFiveStarredPuzzlesOfTheLastGroup) {
    // Sets which group counts as the last one. The stars below go to the same group, and four of
    // them are one short of what the button needs.
    models::Models::puzzleModule().setLastPuzzle("normal", 1);
    starPuzzles(4);
    rating().onShowTimer();
    EXPECT_EQ(MapStandIn::shown, 0) << "the map is not shown";
    context().showScreen("map");
    rating().onShowTimer();
    EXPECT_EQ(MapStandIn::shown, 0);
    starPuzzles(5);
    rating().onShowTimer();
    EXPECT_EQ(MapStandIn::shown, 1);

    // Once rated, it is a matter of chance.
    models::Models::puzzleModule().setUserHasRatedApp();
    // The configured chance is 0.5. A draw of 0.6 misses it and leaves the count at 1, and a draw
    // of 0.4 is below it and shows the button again.
    game.host().random().fixed = 0.6;
    rating().onShowTimer();
    EXPECT_EQ(MapStandIn::shown, 1);
    game.host().random().fixed = 0.4;
    rating().onShowTimer();
    EXPECT_EQ(MapStandIn::shown, 2);
}

// There is no store page and no ad network, so the shipped game never asks, whatever order its files merge in.
TEST(ShippedPrompts, TheGameNeverAsksForARatingOrOffersAnAd) {
    app::Config::initialize(false);
    EXPECT_EQ(app::Config::at("rate_app.popup_chance").number(), 0);
    EXPECT_EQ(app::Config::at("ad_service.popup_chance").number(), 0);
    EXPECT_EQ(app::Config::at("rate_app.rate_popup_chance_per_minute").number(), 0);
    EXPECT_FALSE(app::Config::at("puzzle_mode.show_rate_game_button").boolean(true));
    // The configuration is shared by the whole program, so it is let go here rather than left for
    // the next test.
    app::Config::dispose();
}

} // namespace
