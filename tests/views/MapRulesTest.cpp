/*
 * Checks the rules that turn stars into an open, locked or pending map, apart from any drawing.
 * The fixture keeps one MapState and one ProgressInput; refresh() and returnFrom() fill the input
 * and let updateProgress() change the state, which the arrow and mode functions then read. State
 * and input live on between calls within a test, so the order of its steps matters. Puzzle ids
 * count from 1 and sign indices from 0, so puzzle 2 is sign 1. The later tests call swipe,
 * dialogue, tutorial, note and closing rules directly.
 */
#include "views/map/MapRules.h"

#include "foundation/config/Config.h"
#include "foundation/localization/Locale.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace views::map;

/// Three missions of five signs, ids 1 to 15; the second opens at 8 stars, the third at 16.
struct MapRulesTest : testing::Test {
    MapRulesTest() {
        state.mode = GROUP_NORMAL;
        input.ids.resize(15);
        std::iota(input.ids.begin(), input.ids.end(), 1);
        input.stars.assign(15, 0);
        input.starsToProceed = {8, 16, 24};
    }

    // Signs left out of the list have no stars, and the group's total is summed here so that it
    // agrees with them.
    ProgressResult refresh(std::vector<int> stars) {
        stars.resize(15, 0);
        input.stars = std::move(stars);
        input.groupStars = std::accumulate(input.stars.begin(), input.stars.end(), 0);
        return updateProgress(state, input);
    }

    /// As after a race on the puzzle with that id.
    ProgressResult returnFrom(int lastPuzzle, std::vector<int> stars, bool unlockNext = true) {
        // Stays set for later calls to refresh() too; a test that wants a plain refresh has to
        // clear it.
        input.place = true;
        input.lastPuzzle = lastPuzzle;
        input.unlockNext = unlockNext;
        return refresh(std::move(stars));
    }

    // Takes a count, not an id: lockedFrom(2) leaves signs 0 and 1 open and locks the other
    // thirteen.
    static std::vector<bool> lockedFrom(int first) {
        std::vector<bool> locked(15, true);
        std::fill_n(locked.begin(), first, false);
        return locked;
    }

    MapState state;
    ProgressInput input;
};

TEST_F(MapRulesTest, ANewProfileOpensOnlyTheFirstSignAndPlacesNothing) {
    const ProgressResult result = refresh({});
    EXPECT_EQ(result.locked, lockedFrom(1));
    EXPECT_EQ(state.nextIncompletePuzzleIndex, 0);
    EXPECT_EQ(state.unlockPuzzle, NONE);
    EXPECT_FALSE(result.target);
    EXPECT_TRUE(result.villainPlacements.empty());
    EXPECT_FALSE(result.hideVillain);
    EXPECT_EQ(state.starsUntilUnlock, 8);
}

TEST_F(MapRulesTest, FirstStarsMakeTheFollowingSignPendingUntilItsUnlockIsPlayed) {
    const ProgressResult result = returnFrom(2, {3, 2});
    // Sign 2, the one after puzzle 2, is pending but still locked, so the map and the villain stay
    // at sign 1, the one just raced.
    EXPECT_EQ(state.unlockPuzzle, 2);
    EXPECT_EQ(result.locked, lockedFrom(2));
    EXPECT_EQ(result.target, 1);
    EXPECT_EQ(result.villainPlacements, std::vector<int>{1});
    EXPECT_EQ(state.currentMission, 0);

    // A save during the flash keeps it pending; a plain refresh never places the map.
    input.place = false;
    const ProgressResult again = refresh({3, 2});
    EXPECT_EQ(state.unlockPuzzle, 2);
    EXPECT_EQ(again.locked, lockedFrom(2));
    EXPECT_FALSE(again.target);

    // Without new stars the sign after is simply open.
    const ProgressResult replay = returnFrom(2, {3, 2}, false);
    // With unlockNext off nothing is pending: sign 2 opens at once and the villain moves there.
    EXPECT_EQ(state.unlockPuzzle, NONE);
    EXPECT_EQ(replay.locked, lockedFrom(3));
    EXPECT_EQ(replay.villainPlacements, std::vector<int>{2});
}

TEST_F(MapRulesTest, TheMapIsFoundAtTheOpenSignAfterTheLastOneWon) {
    struct Case {
        int lastPuzzle;
        std::vector<int> stars;
        bool unlockNext;
        int target;
        int mission;
    };
    // The stars decide the second and fourth cases: 2+2+2+1+1 = 8 reaches the first gate, so the
    // map moves to sign 5 in mission 1, while five single stars fall short and leave it at sign 4.
    // In the fifth case puzzle 2 itself has no stars.
    for (const Case& back : {
             // Again after a new start or a bonus race, and across into an opened mission.
             Case{2, {3, 2}, false, 2, 0},
             Case{5, {2, 2, 2, 1, 1}, false, 5, 1},
             // Still pending, or shut behind its gate, or not won: the sign raced last.
             Case{2, {3, 2}, true, 1, 0},
             Case{5, {1, 1, 1, 1, 1}, false, 4, 0},
             Case{2, {3}, false, 1, 0},
             // A sign raced again far behind the one to play.
             Case{1, {3, 3, 3}, false, 0, 0},
         }) {
        SCOPED_TRACE(back.lastPuzzle);
        // The state is carried from case to case, so a result must not depend on where the map
        // stood before.
        EXPECT_EQ(returnFrom(back.lastPuzzle, back.stars, back.unlockNext).target, back.target);
        EXPECT_EQ(state.currentMission, back.mission);
    }
}

TEST_F(MapRulesTest, ASignBehindAStarGateIsForgottenAndTheNextArrowRefuses) {
    // Five stars against a gate of 8 leave 3 missing. Although unlockNext is on, sign 5 does not
    // become pending.
    const ProgressResult result = returnFrom(5, {1, 1, 1, 1, 1});
    EXPECT_EQ(state.unlockPuzzle, NONE);
    EXPECT_TRUE(result.locked[5]);
    EXPECT_EQ(state.nextIncompletePuzzleIndex, 5);
    EXPECT_EQ(state.unlockUptoMission, 0);
    EXPECT_EQ(state.starsUntilUnlock, 3);

    const ArrowVisibility arrows = arrowVisibility(state);
    EXPECT_FALSE(arrows.previous);
    EXPECT_TRUE(arrows.next);
    EXPECT_TRUE(arrows.look.locked);
    EXPECT_TRUE(arrows.look.badge);
    EXPECT_EQ(nextArrowAction(state), ArrowAction::RefuseStars);

    // Any later save draws it open by its predecessor, but the gate holds.
    input.place = false;
    // The arrow must therefore judge by the star count and not by the locked flags, which now show
    // sign 5 as open.
    EXPECT_FALSE(refresh({1, 1, 1, 1, 1}).locked[5]);
    EXPECT_EQ(nextArrowAction(state), ArrowAction::RefuseStars);
}

TEST_F(MapRulesTest, TheBadgeCountsOnlyTheStarsThatAPressAsksFor) {
    struct Case {
        std::vector<int> stars;
        int mission;
        ArrowAction press;
        int badge;
    };
    // The totals are 9, 5, 13 and 30. With 9 the gate at 8 is passed, but sign 6 in mission 1 is
    // unplayed, so no star count is shown. With 13 the gate at 16 lacks 3. With 30 both gates are
    // passed and all ten signs are won.
    for (const Case& gate : {
             // The second mission is open and has a sign to race: the lock asks for that race, not for stars.
             Case{{2, 2, 2, 1, 1, 1}, 1, ArrowAction::RefusePlayFirst, 0},
             Case{{1, 1, 1, 1, 1}, 0, ArrowAction::RefuseStars, 3},
             Case{{2, 2, 2, 1, 1, 1, 1, 1, 1, 1}, 1, ArrowAction::RefuseStars, 3},
             Case{{3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 1, ArrowAction::Scroll, 0},
         }) {
        SCOPED_TRACE(gate.mission);
        refresh(gate.stars);
        // Nothing places the map in this test, so the mission on view is set by hand before the
        // arrow is asked.
        state.currentMission = gate.mission;
        const NextArrowLook look = arrowVisibility(state).look;
        EXPECT_EQ(nextArrowAction(state), gate.press);
        EXPECT_EQ(look.badge, gate.badge > 0);
        EXPECT_EQ(look.starsMissing, gate.badge);
        EXPECT_FALSE(look.night);
    }
}

TEST_F(MapRulesTest, EnoughStarsOpenTheNextMission) {
    returnFrom(5, {2, 2, 2, 1, 1});
    EXPECT_EQ(state.unlockUptoMission, 1);
    EXPECT_EQ(state.unlockPuzzle, 5);
    // The total is exactly 8, which is enough for the first gate, and the count now runs to the
    // next one: 16 - 8.
    EXPECT_EQ(state.starsUntilUnlock, 8);
    // The next sign waits in the mission after: play it first.
    EXPECT_EQ(nextArrowAction(state), ArrowAction::Scroll);
    state.currentMission = 1;
    // Seen from mission 1 the unplayed sign 5 is on view, so the arrow stops asking to scroll and
    // refuses until it is raced.
    EXPECT_EQ(nextArrowAction(state), ArrowAction::RefusePlayFirst);
    EXPECT_TRUE(arrowVisibility(state).look.locked);
}

TEST_F(MapRulesTest, ALastPuzzleBeyondTheOpenedMissionsPlacesTheMapAtTheEdgeOfWhatIsOpen) {
    // Back from the hard group, which stores the number of normal puzzles as the last puzzle.
    EXPECT_EQ(returnFrom(15, {1, 1, 1, 1, 4, 1, 1, 1, 1, 1}, false).target, 9);
    EXPECT_EQ(state.currentMission, 1);
    // Here 18 stars pass the gate at 16 as well, yet the wins end at sign 5, so sign 6 is the
    // furthest open one.
    EXPECT_EQ(returnFrom(15, {3, 3, 3, 3, 3, 3}, false).target, 6);
    EXPECT_EQ(state.currentMission, 1);
    // No sign has the id 99, which leaves the target empty.
    EXPECT_FALSE(returnFrom(99, {3}).target);
}

TEST_F(MapRulesTest, TheLatestCandidateIsTheNextIncompleteSign) {
    // Signs 1 and 3 are both unplayed and follow a won sign. Both get a villain placement, and the
    // later one becomes the next incomplete sign.
    const ProgressResult result = returnFrom(1, {3, 0, 2, 0}, false);
    EXPECT_EQ(state.nextIncompletePuzzleIndex, 3);
    EXPECT_EQ(result.villainPlacements, (std::vector<int>{1, 3}));
    EXPECT_EQ(result.target, 0);
    std::vector<bool> locked = lockedFrom(2);
    // Sign 2 stays locked despite its own two stars, because sign 1 before it has none; sign 3
    // opens through the stars of sign 2.
    locked[3] = false;
    EXPECT_EQ(result.locked, locked);
}

TEST_F(MapRulesTest, TheHardGroupOpensWithEveryNormalSignAndEnoughStars) {
    std::vector<int> allOne(15, 1);
    // Fifteen single stars now pass every gate, which leaves the hard group as the one thing still
    // shut.
    input.starsToProceed = {5, 10, 15};
    refresh(allOne);
    state.currentMission = 2;
    EXPECT_FALSE(state.hasNextIncomplete());
    EXPECT_TRUE(refresh(allOne).hideVillain);

    // Twenty stars asked for and fifteen held leave 5; with ten asked for, further down, the
    // result stops at 0 and does not go negative.
    state.starsUntilHardMode = starsUntilHardMode(20, 15);
    EXPECT_EQ(state.starsUntilHardMode, 5);
    EXPECT_EQ(nextArrowAction(state), ArrowAction::RefuseHard);
    EXPECT_EQ(modeChangeAction(state, GROUP_HARD), ArrowAction::RefuseHard);
    EXPECT_TRUE(arrowVisibility(state).look.locked);
    EXPECT_TRUE(arrowVisibility(state).look.badge);
    EXPECT_EQ(arrowVisibility(state).look.starsMissing, 5);
    EXPECT_FALSE(arrowVisibility(state).look.night);

    state.starsUntilHardMode = starsUntilHardMode(10, 15);
    EXPECT_EQ(state.starsUntilHardMode, 0);
    EXPECT_EQ(nextArrowAction(state), ArrowAction::EnterHard);
    EXPECT_TRUE(arrowVisibility(state).look.night) << "no next stop: the arrow says where it leads";
    EXPECT_FALSE(arrowVisibility(state).look.locked);
    EXPECT_EQ(modeChangeAction(state, GROUP_HARD), ArrowAction::EnterHard);
    // The answer follows from the group asked for, even though the state is still in the normal
    // group here.
    EXPECT_EQ(modeChangeAction(state, GROUP_NORMAL), ArrowAction::LeaveHard);
    EXPECT_EQ(modeChangeAction(state, "bonus"), ArrowAction::Nothing);
}

TEST_F(MapRulesTest, TheHardGroupLeadsBackAtItsStartAndEndsAtItsLastMission) {
    state.mode = GROUP_HARD;
    std::vector<int> stars(15, 3);
    input.starsToProceed = {1, 1, 1};
    refresh(stars);
    EXPECT_TRUE(arrowVisibility(state).previous);
    // The map is at mission 0, where the previous arrow leads out of the group; from mission 2 it
    // scrolls instead.
    EXPECT_EQ(previousArrowAction(state), ArrowAction::LeaveHard);
    state.currentMission = 2;
    EXPECT_FALSE(arrowVisibility(state).next);
    EXPECT_EQ(nextArrowAction(state), ArrowAction::Nothing);
    EXPECT_EQ(previousArrowAction(state), ArrowAction::Scroll);
}

TEST(MapSwipeTest, OnlyALongSwipeOverAFreeMapTurnsIt) {
    struct Case {
        double travel;
        SwipeGuard guard;
        int direction;
    };
    // A travel of exactly 200 is still too short. Moving right gives -1 and moving left gives 1,
    // and either flag in the guard cancels a swipe that is long enough.
    const Case cases[] = {
        {200, {}, 0},
        {-200, {}, 0},
        {200.5, {}, -1},
        {-201, {}, 1},
        {-300, {.mapAtLeftEnd = true}, 0},
        {300, {.overlayUp = true}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swipeDirection(100, 100 + c.travel, c.guard), c.direction) << c.travel;
    }
}

TEST(MapStandTest, TheTrainStopsAtTheFourthSignOrTheLastOpenOneBeforeIt) {
    std::vector<bool> locked(10, false);
    // Mission 1 covers signs 5 to 9, so its fourth sign is 8. Once signs from 6 on are locked, 5
    // is the last open one.
    EXPECT_EQ(missionStandIndex(1, locked), 8);
    std::fill(locked.begin() + 6, locked.end(), true);
    EXPECT_EQ(missionStandIndex(1, locked), 5);
    // Mission 2 would begin at sign 10, past the end of the ten, and so has no place to stand; nor
    // has a mission whose signs are all locked.
    EXPECT_EQ(missionStandIndex(2, locked), NONE);
    EXPECT_EQ(missionStandIndex(1, std::vector<bool>(10, true)), NONE);
}

TEST(MapMissionTest, TheFirstUnplayedSignSpeaksElseTheMission) {
    MapState state{.mode = std::string(GROUP_NORMAL)};
    // Sign 6 alone has a comment. It is also the first unplayed sign of mission 1, so a click
    // there lets it speak.
    const std::vector<int> comments{0, 0, 0, 0, 0, 0, 71, 0, 0, 0};
    std::vector<int> stars{3, 3, 3, 3, 3, 3, 0, 0, 0, 0};
    EXPECT_EQ(missionClick(state, 0, stars, comments).dialogue, MissionDialogue::Mission);
    const MissionClick sign = missionClick(state, 1, stars, comments);
    EXPECT_EQ(sign.dialogue, MissionDialogue::Sign);
    EXPECT_EQ(sign.signIndex, 6);
    stars[5] = 0;
    // Sign 5 is now the first unplayed one and has no comment. The search must not go on to sign
    // 6, so nobody speaks.
    EXPECT_EQ(missionClick(state, 1, stars, comments).dialogue, MissionDialogue::None);
    state.mode = GROUP_HARD;
    EXPECT_EQ(missionClick(state, 0, stars, comments).dialogue, MissionDialogue::None);
}

TEST(MapTutorialTest, TheFirstHookThatAppliesIsSet) {
    const MapState normal{.mode = std::string(GROUP_NORMAL)};
    // The first two sets carry 0 in their first field and stay locked in both lock lists below;
    // the other two cost 3 and 2 gems.
    const std::vector<AbilitySetPrice> sets{{0, 0}, {0, 250}, {1, 3}, {1, 2}};

    // The wizard's first visit explains both of its steps before the first is taken.
    const TutorialHook second =
        tutorialHook(normal, {.signIndex = 1, .puzzleId = 2, .mascotCount = 2, .newMascot = true}, sets);
    EXPECT_EQ(second.step, TutorialStep::AnimatingIn);
    EXPECT_EQ(second.comment, 0);
    EXPECT_EQ(tutorialHook(normal, {.signIndex = 1, .puzzleId = 2, .mascotCount = 1}, sets).step,
              TutorialStep::AnimatingIn);

    const TutorialHook mascot =
        tutorialHook(normal, {.signIndex = 3, .puzzleId = 4, .stars = 2, .mascotCount = 2, .newMascot = true}, sets);
    EXPECT_EQ(mascot.step, TutorialStep::AnimatingIn);
    EXPECT_EQ(mascot.comment, 1);

    const TutorialHook gems = tutorialHook(normal, {.signIndex = 4, .puzzleId = 5, .mascotCount = 3, .gems = 3}, sets);
    EXPECT_EQ(gems.step, TutorialStep::AbilityMenu);
    EXPECT_EQ(gems.comment, 2);
    // Three gems would pay for either gem set, but exactly one is left unlocked: the earlier one
    // at 3. With two gems it is the set at 2, and one gem buys neither, so there is no hook.
    EXPECT_EQ(gems.abilityLocks, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(tutorialHook(normal, {.signIndex = 4, .puzzleId = 5, .mascotCount = 1, .gems = 2}, sets).abilityLocks,
              (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(tutorialHook(normal, {.signIndex = 4, .puzzleId = 5, .gems = 1}, sets).step, TutorialStep::None);
    // A sign that already has a star gets no ability hook, however many gems there are.
    EXPECT_EQ(tutorialHook(normal, {.signIndex = 4, .puzzleId = 5, .stars = 1, .gems = 9}, sets).step,
              TutorialStep::None);

    const MapState hard{.mode = std::string(GROUP_HARD)};
    EXPECT_EQ(tutorialHook(hard, {.signIndex = 1}, sets).step, TutorialStep::None);
}

TEST(MapResultsTest, NotesComeInTheFlashOrderWithTheirOwnTexts) {
    zintar::config::Config texts(R"({"t": [[2300, " bonus coins!"], [2301, " coins"], [2302, " gem"], [2303, " gems"],
                                           [2305, " bonus gem!"], [2306, " bonus gems!"]]})");
    // The locale is shared by the whole process, so the texts are set up before any note is made
    // and disposed of at the end.
    zintar::localization::Locale::initialize(texts.data());

    const std::vector<ResultNote> notes =
        resultNotes({.coinPopped = 12, .coinBonus = 100, .gemPopped = 1, .gemBonus = 3});
    // Four amounts give three notes: the gem bonus takes the bonus place between the popped coins
    // and the popped gems, and the coin bonus of 100 gets no note.
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0].text, "12 coins");
    EXPECT_EQ(notes[0].icon, "currency_coins");
    // Each bonus names its currency.
    EXPECT_EQ(notes[1].text, "3 bonus gems!");
    EXPECT_EQ(notes[1].icon, "currency_premium");
    EXPECT_EQ(notes[2].text, "1 gem");

    const std::vector<ResultNote> coins = resultNotes({.coinBonus = 50, .gemPopped = 4});
    // Without a gem bonus the coin bonus is shown. Amounts of zero leave no note, and an amount of
    // 1 picks the singular text.
    ASSERT_EQ(coins.size(), 2);
    EXPECT_EQ(coins[0].text, "50 bonus coins!");
    EXPECT_EQ(coins[0].icon, "currency_coins");
    EXPECT_EQ(resultNotes({.gemBonus = 1}).front().text, "1 bonus gem!");
    EXPECT_EQ(coins[1].text, "4 gems");
    EXPECT_TRUE(resultNotes({}).empty());
    zintar::localization::Locale::dispose();
}

TEST(MapClosingTest, NewStarsOnTheStorysLastPuzzleOrAFullSetEndTheStory) {
    struct Case {
        std::string_view group;
        int earned;
        int stars;
        int puzzleId;
        Closing closing;
    };
    // Ten puzzles at three stars make a full set of 30. One star short on puzzle 10 gives Ending,
    // and the same on puzzle 9 gives nothing. Without newly earned stars even a full set stays
    // quiet, as does the hard group.
    const Case cases[] = {
        {GROUP_NORMAL, 1, 30, 10, Closing::Complete}, {GROUP_NORMAL, 1, 29, 10, Closing::Ending},
        {GROUP_NORMAL, 1, 29, 9, Closing::None},      {GROUP_NORMAL, 0, 30, 10, Closing::None},
        {GROUP_HARD, 2, 30, 10, Closing::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(closingAfterDismissal(c.group, c.earned, c.stars, 10, c.puzzleId, 10), c.closing)
            << c.group << " " << c.stars << " " << c.puzzleId;
    }
}

} // namespace
