// The lineup and the results of a real puzzle race: the carts' sizes and rides, the gears' loops, when touches count,
// and leaving at any moment.

#include "views/game_complete/GameCompleteScreen.h"

#include "app/Config.h"
#include "contexts/Flow.h"
#include "contexts/LoadingSpinnerComponent.h"
#include "foundation/localization/Locale.h"
#include "mediators/game_complete/GameCompleteScreenMediator.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/player_stats/PlayerStatsSet.h"
#include "scene/TextField.h"
#include "support/game/GameDriver.h"
#include "views/game/GameScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using support::GameDriver;
using views::GameCompleteScreen;

// The expected widths pin two regimes. A narrow slot gives the cart ten points less than itself,
// so 70 gives 60, 66 gives 56 and 67 gives 57. The slot of 152 would give 142 by that rule but
// gives 106. The slots are what is left after 20 points at either side, divided by five: (390 -
// 40) / 5 = 70.
TEST(CartWidthTest, FollowsTheRoomThatEachSlotHas) {
    struct Case {
        double stageWidth;
        double width;
    };
    // Slots of 152, 70, 66 and 67 points.
    for (const Case c : {Case{800, 106}, Case{390, 60}, Case{370, 56}, Case{375, 57}}) {
        EXPECT_EQ(GameCompleteScreen::cartWidth(c.stageWidth, 5), c.width) << c.stageWidth;
    }
}

/// A puzzle race of the real game, without lessons, started through the models.
struct ResultsScreenTest : testing::Test {
    // Returns while the stage may still be rising, so a test that needs the lineup in place must
    // wait for the stage's y to reach 0 itself.
    GameCompleteScreen& startToLineup() {
        game.tapText("Tap to start");
        game.startPuzzle(5);
        game.waitForScreen("game_complete");
        return screen();
    }

    // Looks the screen up at each call. The context must hold it at that moment, and the cast to a
    // reference throws if another type of screen has the name.
    GameCompleteScreen& screen() {
        return dynamic_cast<GameCompleteScreen&>(*game.context().getScreen("game_complete"));
    }
    views::GameScreen& race() { return dynamic_cast<views::GameScreen&>(*game.context().getScreen("game")); }

    /// Past the lineup, a race that the clock soon ends, up to the moment that the results are shown.
    GameCompleteScreen& raceToResults() {
        GameCompleteScreen& lineup = startToLineup();
        // The tap must wait for this: a touch while the stage is still rising closes the lineup
        // early, from wherever it has got to.
        game.waitUntil([&] { return lineup.stage()->y() == 0; }, "the lineup");
        game.tap(game.stagePoint());
        // The time is cut only once the timer runs, so that the race ends through its own clock
        // and not before it has begun.
        game.waitUntil([&] { return race().timerStarted(); }, "the countdown's end");
        models::Models::gameMode().setTimeLeft(2);
        game.waitForScreen("game_complete", 20);
        return screen();
    }

    // Ends a test from wherever the screens are. Two frames are given for the signal to take
    // effect, then both lookups must give null. References from screen() and race() are not to be
    // used after it; what a test still needs, such as a sound channel, it copies first.
    void leave() {
        game.context().sendSignal(contexts::SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED);
        game.frames(2);
        EXPECT_EQ(game.context().getScreen("game_complete"), nullptr);
        EXPECT_EQ(game.context().getScreen("game"), nullptr);
    }

    // The framework builds a new fixture for each test, so each one drives a game of its own.
    GameDriver game;
};

TEST_F(ResultsScreenTest, TheLineupHangsACartForEachPlayerWithTheLocalPlayerInTheMiddle) {
    GameCompleteScreen& lineup = startToLineup();
    game.waitUntil([&] { return lineup.stage()->y() == 0; }, "the lineup");
    EXPECT_EQ(lineup.titleText()->text(), "Race 5");
    EXPECT_TRUE(lineup.titleBar()->visible());
    EXPECT_TRUE(lineup.inputArea()->visible());
    ASSERT_EQ(lineup.carts().size(), 5U);
    // Sorted by x, so the ids read from left to right whatever the order of carts(). Two carts at
    // one x would share a key and leave the order too short, which fails the comparison below.
    std::map<double, int> idsByX;
    for (const auto& cart : lineup.carts()) {
        EXPECT_EQ(cart->cartWidth(), 106);
        EXPECT_EQ(cart->y(), 28);
        idsByX[cart->x()] = cart->id();
    }
    std::vector<int> order;
    order.reserve(idsByX.size());
    for (const auto& [x, id] : idsByX) {
        order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<int>{1002, 1003, 1001, 1004, 1005}));
    // The first slot starts at 20, and the cart is centred in its 152 points: 20 + floor(46 / 2) =
    // 43.
    EXPECT_EQ(idsByX.begin()->first, 20 + std::floor((152 - 106) / 2.0));

    // Each cart rides at one of five speeds: all have arrived once the slowest has.
    game.run(130 * 0.038 + 0.2);
    // The run above lasts 130 * 0.038 + 0.2 = 5.14 seconds, of which the last 0.2 is slack.
    for (const auto& cart : lineup.carts()) {
        EXPECT_FALSE(cart->riding());
        // In the lineup there are no places yet, so all the carts end with their bottoms level, at
        // 412.
        EXPECT_EQ(cart->container().y() + cart->containerHeight(), 600 - 188);
    }
}

TEST_F(ResultsScreenTest, TheLineupsPromptWaitsForItsStageAndForTheLoadingGearToGo) {
    GameCompleteScreen& lineup = startToLineup();
    const controls::ContinueText& prompt = *lineup.continueText();
    // Gathers over all the polls whether the gear was ever up. Without it the test would also pass
    // when nothing was loading and there was nothing for the prompt to wait for.
    bool gearSeen = false;
    game.waitUntil(
        [&] {
            const bool loading = game.isOnScreen(contexts::LoadingSpinnerComponent::SCREEN);
            gearSeen = gearSeen || loading;
            // Checked at every poll and not just at the end, so a prompt that shows too soon fails
            // here, with the reason in its message. The poll that first sees the prompt ends the
            // wait, and the state at that moment is checked again below.
            if (loading || lineup.stage()->y() != 0) {
                EXPECT_EQ(prompt.alpha(), 0) << "loading: " << loading << ", stage at " << lineup.stage()->y();
            }
            return prompt.alpha() > 0;
        },
        "the prompt");
    EXPECT_TRUE(gearSeen) << "the race's assets were still loading as the lineup came";
    EXPECT_EQ(lineup.stage()->y(), 0);
    EXPECT_FALSE(game.isOnScreen(contexts::LoadingSpinnerComponent::SCREEN));
}

TEST_F(ResultsScreenTest, ATouchOnTheLineupBeforeItIsInClosesItSoonerAndKeepsIt) {
    GameCompleteScreen& lineup = startToLineup();
    game.waitUntil([&] { return lineup.stage()->y() < 500; }, "the stage to rise");
    // Read before the tap, since closing moves the stage.
    const double y = lineup.stage()->y();
    game.tap(game.stagePoint());
    // The way out takes its share of the full time by how far the stage has come up of its 700
    // points: from y = 490 it is 210 / 700, or 0.3 of the time.
    const double out = app::Config::at("animation.screen.game.completeOut").number() * (700 - y) / 700;
    EXPECT_LT(out, app::Config::at("animation.screen.game.completeOut").number());
    game.run(out + 0.1);
    // Off the screen, yet still held by the context: isOnScreen and getScreen answer different
    // questions.
    EXPECT_FALSE(game.isOnScreen("game_complete"));
    EXPECT_NE(game.context().getScreen("game_complete"), nullptr) << "kept for the results";
    game.waitUntil([&] { return race().timerStarted(); }, "the race to start");
    leave();
}

TEST_F(ResultsScreenTest, TheCartsStopFromTheLastToTheWinnerAndTheGearsStopWithTheTopTwo) {
    GameCompleteScreen& results = raceToResults();
    // Lineup and results are the same class of screen under the same name; this tells that the
    // results are the ones showing.
    ASSERT_TRUE(results.isEndGame());
    const app::Standings standings = models::Models::playerStats().list();
    ASSERT_EQ(standings.size(), 5U);
    game.run(results.delayShowComplete() + 0.1);
    ASSERT_NE(results.smallGearChannel(), nullptr);
    ASSERT_NE(results.winnerGearChannel(), nullptr);
    // Copies of the channels, held because the screen's own getters give null once a gear has
    // stopped. Through these the test can still ask whether the sound itself has ended.
    const auto smallGear = results.smallGearChannel();
    const auto winnerGear = results.winnerGearChannel();

    std::vector<int> stops;
    std::vector<bool> smallGearAtStop;
    std::vector<bool> winnerGearAtStop;
    // Steps a single frame at a time, so that the gears' state is noted in the very frame that a
    // cart stops. A stopped cart stays stopped, so its rank is searched for first and noted just
    // once.
    while (stops.size() < 5) {
        game.frame();
        for (const auto& cart : results.carts()) {
            if (!cart->riding() && std::find(stops.begin(), stops.end(), cart->rank()) == stops.end()) {
                stops.push_back(cart->rank());
                smallGearAtStop.push_back(results.smallGearChannel() != nullptr);
                winnerGearAtStop.push_back(results.winnerGearChannel() != nullptr);
            }
        }
        ASSERT_LT(results.delayShowComplete(), 30) << "stops in time";
    }
    EXPECT_EQ(stops, (std::vector<int>{4, 3, 2, 1, 0}));
    // Read along with the stops: the small gear is still held as ranks 4, 3 and 2 stop and is gone
    // when rank 1 does, while the winner's gear lasts until rank 0.
    EXPECT_EQ(smallGearAtStop, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(winnerGearAtStop, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_FALSE(smallGear->playing());
    EXPECT_FALSE(winnerGear->playing());

    // The winner highest, and every later rank one equal step lower.
    std::vector<double> bottoms(5);
    for (const auto& cart : results.carts()) {
        // The rank is used as an index, so the five ranks must be 0 to 4.
        bottoms[cart->rank()] = cart->container().y() + cart->containerHeight();
        EXPECT_EQ(cart->id() == 1001, cart->ray() != nullptr) << "only the local player's cart shines";
    }
    // The winner's bottom is at 154.
    EXPECT_NEAR(bottoms[0], 42 - 28 + 140, 0.5);
    // 152 / 4 = 38 points a rank, which puts the bottoms near 154, 192, 230, 268 and 306.
    const double step = (600.0 - 196 - 42 - 140 - 70) / 4;
    for (int rank = 1; rank < 5; ++rank) {
        EXPECT_NEAR(bottoms[rank] - bottoms[rank - 1], step, 1) << rank;
    }
    int local = 0;
    while (standings[local]->id() != 1001) {
        ++local;
    }
    // The titles lie in the order of the places from text 1200 on: a local player in third place,
    // at index 2, gets 1202.
    EXPECT_EQ(results.titleText()->text(), zintar::localization::Locale::text(1200 + local));
    leave();
}

TEST_F(ResultsScreenTest, EveryHeaderOfTheTableFitsItsColumnUnshrunk) {
    const GameCompleteScreen& results = raceToResults();
    ASSERT_NE(results.table(), nullptr);
    // The table's first child is its header; the players' rows follow it.
    const auto& header = dynamic_cast<const zintar::display::Sprite&>(*results.table()->childAt(0));
    ASSERT_EQ(header.childCount(), 3U);
    for (std::size_t i = 0; i < header.childCount(); ++i) {
        const auto& cell = dynamic_cast<const scene::TextField&>(*header.childAt(i));
        // A text that was too wide would be shown at a smaller size than it was given, so equal
        // sizes mean that it fits.
        EXPECT_EQ(cell.shownFontSize(), cell.fontSize()) << cell.text();
    }
    leave();
}

TEST_F(ResultsScreenTest, AClimbIsShownWithItsSignSoThatAFallReadsAsOne) {
    GameCompleteScreen& results = raceToResults();
    const app::Standings standings = models::Models::playerStats().list();
    ASSERT_EQ(standings.size(), 5U);
    const std::array<std::pair<int, std::string>, 5> climbs{
        {{3, "+3"}, {0, "0"}, {-2, "\u22122"}, {-14, "\u221214"}, {12, "+12"}}};
    for (std::size_t i = 0; i < climbs.size(); ++i) {
        standings[i]->setCurrentScore(climbs[i].first);
    }
    GameCompleteScreen::Players players;
    for (const auto& player : models::Models::gameMode().players()) {
        players.push_back(player.get());
    }
    results.showStats(standings, players);
    // The header and five rows. The table was already there from the race, so this also shows that
    // a second showStats replaces the rows and does not add to them.
    ASSERT_EQ(results.table()->childCount(), 6U);
    for (std::size_t i = 0; i < climbs.size(); ++i) {
        const auto& row = dynamic_cast<const zintar::display::Sprite&>(*results.table()->childAt(i + 1));
        const auto& climb = dynamic_cast<const scene::TextField&>(*row.childAt(2));
        EXPECT_EQ(climb.text(), climbs[i].second);
        EXPECT_EQ(climb.shownFontSize(), climb.fontSize()) << "fits its column";
    }
    // Only for the picture: the texts are checked above without waiting for the table to show.
    game.run(results.delayShowComplete() + results.delayShowResultTable() + 2);
    game.snap("results-climbs");
    leave();
}

TEST_F(ResultsScreenTest, APlacingIsTheStandingsOwnEvenAfterAStandingWithoutACart) {
    GameCompleteScreen& results = raceToResults();
    GameCompleteScreen::Players players;
    for (const auto& player : models::Models::gameMode().players()) {
        players.push_back(player.get());
    }
    // A leader who has no cart on this screen, ahead of the race's five.
    models::PlayerStats stranger(9999);
    app::Standings standings{&stranger};
    for (models::PlayerStats* standing : models::Models::playerStats().list()) {
        standings.push_back(standing);
    }
    results.showStats(standings, players);
    // Starts at 1, because place 0 is the stranger's and no cart has that id. The best of the race
    // must therefore have rank 1: were the carts counted instead of the standings, it would have
    // 0.
    for (std::size_t place = 1; place < standings.size(); ++place) {
        const auto cart =
            std::ranges::find_if(results.carts(), [&](const auto& c) { return c->id() == standings[place]->id(); });
        ASSERT_NE(cart, results.carts().end());
        EXPECT_EQ((*cart)->rank(), static_cast<int>(place));
    }
    const auto winner =
        std::ranges::find_if(results.carts(), [&](const auto& c) { return c->id() == standings[1]->id(); });
    // The best placed cart still wears the winner's face, though its rank is 1 and not 0.
    EXPECT_EQ((*winner)->emotion(), "happy2");
    // Takes the screen away while the stranger, a local that the standings point to, still exists.
    leave();
}

TEST_F(ResultsScreenTest, TouchesCountOnlyOnceTheTitleDrops) {
    GameCompleteScreen& results = raceToResults();
    const double shown = results.delayShowComplete() + results.delayShowResultTable();
    // Stops 0.3 seconds short of the title. The run of 0.4 further down then carries the screen
    // past that moment.
    game.run(shown - 0.3);
    EXPECT_FALSE(results.inputArea()->visible());
    EXPECT_FALSE(results.titleBar()->visible());
    game.tap(game.stagePoint());
    game.frames(2);
    EXPECT_TRUE(game.isOnScreen("game_complete"));
    game.run(0.4);
    EXPECT_TRUE(results.inputArea()->visible());
    EXPECT_TRUE(results.titleBar()->visible());
    EXPECT_TRUE(results.tableContainer()->visible());

    game.tap(game.stagePoint());
    game.waitForScreenToGo("game");
    // Unlike the lineup, which the context keeps after its close.
    EXPECT_EQ(game.context().getScreen("game_complete"), nullptr) << "removed after a race";
}

/// How far the screens have come when the player leaves.
enum class Moment { LineupRising, LineupLeaving, ResultsWaiting, CartsRiding, Fireworks };

// The fixture already derives from testing::Test, so only the parameter's interface is added;
// TestWithParam would bring in a second Test base.
struct LeavingTest : ResultsScreenTest, testing::WithParamInterface<Moment> {};

TEST_P(LeavingTest, LeavingAtAnyMomentTakesBothScreensAndSilencesTheGears) {
    if (GetParam() == Moment::LineupRising) {
        GameCompleteScreen& lineup = startToLineup();
        game.frames(3);
        EXPECT_GT(lineup.stage()->y(), 0);
        leave();
        return;
    }
    if (GetParam() == Moment::LineupLeaving) {
        startToLineup();
        game.run(1);
        game.tap(game.stagePoint());
        // One frame after the tap, so that the exit comes while the lineup is on its way out.
        game.frame();
        leave();
        game.run(1);
        // A second later the lineup's interrupted close must not have started the race after all.
        EXPECT_FALSE(models::Models::gameMode().isGamePlaying());
        return;
    }
    GameCompleteScreen& results = raceToResults();
    const double d = results.delayShowComplete();
    // Counted from when the results are shown: 0.5 is meant to fall before the carts set off, d +
    // 1 during their ride, and the last 0.3 seconds after the title drops.
    const double seconds = GetParam() == Moment::ResultsWaiting ? 0.5
                           : GetParam() == Moment::CartsRiding  ? d + 1
                                                                : d + results.delayShowResultTable() + 0.3;
    game.run(seconds);
    // Taken before leaving, as the screen is gone afterwards. Either may be null when its gear is
    // not turning, which the check below allows.
    const auto smallGear = results.smallGearChannel();
    const auto winnerGear = results.winnerGearChannel();
    if (GetParam() == Moment::CartsRiding) {
        // Makes sure that at this moment a gear is really sounding, so that the silence checked
        // below means something.
        ASSERT_NE(winnerGear, nullptr);
    }
    leave();
    for (const auto& channel : {smallGear, winnerGear}) {
        EXPECT_TRUE(!channel || !channel->playing());
    }
    // Gives whatever was still pending a second to run with both screens gone.
    game.run(1);
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingTest,
                         testing::Values(Moment::LineupRising, Moment::LineupLeaving, Moment::ResultsWaiting,
                                         Moment::CartsRiding, Moment::Fireworks));

TEST(LineupTitleTest, NamesThePuzzleByItsGroup) {
    GameDriver game;
    models::Models::instance().setGameMode(models::GM_PUZZLE);
    models::Models::puzzleMode().setLevel("normal", 3);
    // The title is worked out from the models alone, so no screen has to be opened.
    EXPECT_EQ(mediators::GameCompleteScreenMediator::lineupTitle(), "Race 3");
    const int normal = static_cast<int>(models::Models::puzzleDB().list("normal").size());
    const auto& hard = models::Models::puzzleDB().list("hard");
    if (!hard.empty()) {
        models::Models::puzzleMode().setLevel("hard", hard.front().id);
        // Night races are numbered on from the normal ones: with 20 normal puzzles the first hard
        // one would be "Night race 21", whatever its own id.
        EXPECT_EQ(mediators::GameCompleteScreenMediator::lineupTitle(), "Night race " + std::to_string(normal + 1));
    }
    const auto& bonus = models::Models::puzzleDB().list("bonus");
    if (!bonus.empty()) {
        models::Models::puzzleMode().setLevel("bonus", bonus.front().id);
        EXPECT_EQ(mediators::GameCompleteScreenMediator::lineupTitle(), "Bonus race!");
    }
    models::Models::instance().setGameMode(models::GM_SINGLEPLAYER);
    // The mode decides before the level does: the puzzle level set above no longer counts.
    EXPECT_EQ(mediators::GameCompleteScreenMediator::lineupTitle(), "Welcome!");
}

} // namespace
