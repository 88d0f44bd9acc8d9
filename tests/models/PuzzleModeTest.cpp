/*
 * Checks puzzle races from the reward arithmetic up to what lands in the saved profile. The reward
 * table runs as a pure function, while the fixture's tests drive the shared Models singletons
 * inside a ModelWorld that supplies time, random numbers and the store. A puzzle is chosen first,
 * the race then runs in ticks, and its result is booked when it ends, so the tests read stars,
 * coins and gems after that point. The last test leaves the small test data and starts each puzzle
 * of the three campaign groups in turn.
 */
#include "models/game_modes/PuzzleMode.h"

#include "foundation/localization/Locale.h"
#include "models/Fixtures.h"
#include "models/Models.h"
#include "models/ai/AIPlayer.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "support/host/Errors.h"
#include "support/models/ModelWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace models {
namespace {

using app::Publisher;
using zintar::localization::Locale;

// The price is four amounts: coins popped, coin bonus, gems popped, gem bonus. The puzzle's bonus
// of 70 goes to coins for type 0 and to gems for type 1, and comes with three stars when fewer
// were stored. Stars earned are the difference to the stored ones, so 1 against 3 gives -2. The
// next puzzle unlocks when stars are won where none were stored. The bonus group differs: 40 coins
// become 200, its bonus is paid again despite three stored stars, and the rating stays -1.
TEST(RaceRewards, DependOnThePlaceTheStoredStarsAndTheGroup) {
    struct Case {
        const char* group;
        int bonusType, storedStars, stars;
        RaceReward expected;
    };
    const Case cases[] = {
        {"normal", 0, 1, 3, {{40, 70, 2, 0}, 3, 2, false}},  {"hard", 1, 0, 3, {{40, 0, 2, 70}, 3, 3, true}},
        {"normal", 0, 0, 2, {{40, 0, 2, 0}, 2, 2, true}},    {"normal", 0, 3, 3, {{40, 0, 2, 0}, 3, 0, false}},
        {"normal", 0, 0, 0, {{40, 0, 2, 0}, 0, 0, false}},   {"normal", 0, 3, 1, {{40, 0, 2, 0}, 1, -2, false}},
        {"bonus", 0, 3, 3, {{200, 70, 2, 0}, -1, 0, false}}, {"bonus", 0, 0, 2, {{200, 0, 2, 0}, -1, 0, false}},
    };
    for (const Case& race : cases) {
        const Puzzle puzzle{.bonusType = race.bonusType, .bonus = 70};
        EXPECT_EQ(rewardFor({race.stars, 40, 2}, puzzle, race.group, race.storedStars), race.expected)
            << "case " << &race - cases;
    }
}

class PuzzleRace : public testing::Test {
protected:
    // The member world is built before this body runs, so the mode is set on models that already
    // exist.
    PuzzleRace() { Models::instance().setGameMode(GM_PUZZLE); }

    static PuzzleMode& mode() { return Models::puzzleMode(); }
    static PuzzleModeModule& saved() { return Models::puzzleModule(); }

    /// Plays the user's seat through the input topics, with the shots that a flawless AI would choose.
    void playToEnd() {
        // The adviser's thinking is queued here and run by hand, so its answer is ready before the
        // aim is sent and doesn't depend on threads or timing.
        zintar::tasks::TaskQueue thinking;
        AIPlayer adviser(1, thinking);
        simulation::Sim& board = world.player(PID_USER).sim();
        while (mode().isGamePlaying()) {
            // A sent shot stays queued until ticks run. Without the second check, a board still
            // waiting to fire would be sent another shot.
            if (board.readyToFire() && !board.fireQueued()) {
                adviser.setSim(board);
                thinking.run(1);
                Publisher::send_p(Publisher::GAME_CONTROLS_AIM, adviser.shotPredictor().results().best().angle);
                Publisher::send(Publisher::GAME_CONTROLS_FIRE);
            }
            // The ticks let the queued shot take effect and the other seats play. Without them the
            // loop would never end, as nothing else here moves the race on.
            world.runTicks(15);
        }
    }

    support::ModelWorld world{SMALL_GAME};
};

TEST_F(PuzzleRace, TheLineupComesFromThePuzzleTheBotsAndTheProfile) {
    saved().setLastUsedAbilitySet(1);
    saved().setLastUsedMascot(52);
    saved().setPuzzleStars("normal", 1, 5);
    saved().setPuzzleStars("hard", 1, 50);
    // Fixes the draw behind the race seed: 0.75 of 2147483647, cut to a whole number, is the
    // 1610612735 expected below.
    world.random().fixed = 0.75;
    mode().setLevel("normal", 4);

    struct Seat {
        int name, look, mascot, rating;
        std::vector<int> abilities;
    };
    // Seat 0 takes its mascot 52 from the profile, the others theirs from the puzzle. Look and
    // mascot are separate: the seats with look 5 carry mascots 54 and 61.
    const Seat seats[] = {{11000, 2, 52, Player::DEFAULT_RATING, {2, 5}},
                          {11012, 3, 53, 1500, {8}},
                          {11005, 5, 54, 1000, {8}},
                          {11004, 4, 61, 700, {7}},
                          {11005, 5, 61, 400, {8}}};
    const int seed = 1610612735;
    for (int k = 0; k < SEAT_COUNT; ++k) {
        SCOPED_TRACE(k);
        const Player& player = world.player(PID_FIRST + k);
        EXPECT_EQ(player.name(), Locale::text(seats[k].name));
        EXPECT_EQ(player.eloRating(), seats[k].rating);
        // All seats share the race seed, while the personal seed adds the seat's offset, so seat 2
        // gets 1610612737.
        EXPECT_EQ(player.initData(), (simulation::InitData{seed, seed + k, 0, seats[k].abilities}));
        EXPECT_EQ(player.loadout().mascot()->id, seats[k].mascot);
        EXPECT_NE(player.loadout().cannon(), nullptr);
        for (const Item* item : Models::storeItemDB().getStoreItemById(seats[k].look)->items) {
            // The look's own mascot is passed over because a seat may wear another one, which is
            // checked by id above. The remaining items of the look must be equipped.
            EXPECT_TRUE(item->type == "mascot" || player.loadout().isEquipped(*item)) << item->name;
        }
    }
    EXPECT_EQ(mode().music(), "tune");
}

TEST_F(PuzzleRace, AnUnknownPuzzleIsRefusedAndPuzzleZeroIsDrawn) {
    mode().setLevel("bonus", PuzzleMode::RANDOM_PUZZLE);
    // The draw comes first so that the refused call has a valid choice to leave alone: puzzle 9 of
    // the bonus group must still be current afterwards.
    EXPECT_EQ(support::errorOf([] { mode().setLevel("hard", 0); }), "There is no puzzle 0 in the group \"hard\"");
    EXPECT_EQ(mode().currentPuzzleId(), 9);
    EXPECT_EQ(mode().currentPuzzleGroup(), "bonus");
}

TEST_F(PuzzleRace, TheAbilitySetIsPaidAtTheStartAndACancelKeepsThePrice) {
    struct Case {
        int chosen, used, coins, gems;
    };
    // The cases share one profile, so balances run on and their order matters. Sets -1 and 3 fall
    // back to set 0, which is free; set 1 takes 50 coins, and set 2 then takes the 5 gems while
    // the coins stay at 50.
    for (const Case race : {Case{-1, 0, 100, 5}, {3, 0, 100, 5}, {1, 1, 50, 5}, {2, 2, 50, 0}}) {
        saved().setLastUsedAbilitySet(race.chosen);
        world.startPuzzle("normal", 4);
        world.runTicks(5);
        // Cancelling gives no refund and no rating, yet counts as a loss.
        mode().cancelGame();
        EXPECT_EQ(saved().lastUsedAbilitySet(), race.used);
        EXPECT_EQ(std::pair(saved().coins(), saved().premiumCoins()), std::pair(race.coins, race.gems));
        EXPECT_EQ(mode().starsRating(), PuzzleMode::NO_RATING);
        EXPECT_TRUE(mode().didPlayerLose());
    }
}

TEST_F(PuzzleRace, AWholeRaceIsBookedAndSavedInItsLastFrame) {
    world.startPuzzle("normal", 4);
    playToEnd();

    std::size_t batches = 0;
    for (const auto& player : mode().players()) {
        EXPECT_TRUE(player->sim().gameOver());
        EXPECT_GT(Models::playerStats().getPlayer(player->id())->shotsFired(), 0);
        // Batches are added up over all seats, as a single board may receive none; the sum shows
        // that the boards really sent bubbles to each other.
        batches += inputsOf<simulation::IncomingBubblesEvent>(player->sim()).size();
    }
    EXPECT_GT(batches, 0U);

    // The three stars and the bonus below depend on the user winning, so the test stops here if
    // another seat did.
    ASSERT_EQ(Models::winner(), PID_USER);
    const int coins = Models::playerStats().getPlayer(PID_USER)->bubbleCount();
    const int gems = mode().lastGemPopped();
    EXPECT_GT(gems, 0);
    EXPECT_EQ(std::tuple(mode().starsRating(), mode().starsEarned(), mode().unlockNext()), std::tuple(3, 3, true));
    // Booking moves the puzzle to the last-played fields and empties the current group.
    EXPECT_EQ(std::tuple(mode().lastPuzzleGroup(), mode().lastPuzzleId(), mode().currentPuzzleGroup()),
              std::tuple("normal", 4, ""));
    EXPECT_FALSE(mode().didPlayerLose());

    // Clearing resets the rating, the stars and the unlocking, but the coin amounts of the last
    // race stay readable.
    mode().clear();
    EXPECT_EQ(std::tuple(mode().starsRating(), mode().starsEarned(), mode().unlockNext()), std::tuple(-999, -1, false));
    EXPECT_EQ(std::pair(mode().lastCoinPopped(), mode().lastCoinBonus()), std::pair(coins, 70));

    // An equal count after the restart proves that the race had already been saved while it ran.
    // The checks that follow read the profile as loaded again.
    const int writes = world.store().writeCount;
    world.restart();
    EXPECT_EQ(world.store().writeCount, writes) << "nothing was left for the shutdown to save";
    EXPECT_EQ(saved().getPuzzleStars("normal", 4), 3);
    // The profile starts with 100 coins and 5 gems. The popped coins equal the user's bubble
    // count, and 70 is the puzzle's first-time bonus.
    EXPECT_EQ(saved().coins(), 100 + coins + 70);
    EXPECT_EQ(saved().premiumCoins(), 5 + gems);
}

TEST_F(PuzzleRace, AWorseRaceLeavesTheStoredStarsAndARaceIsBookedOnce) {
    saved().setPuzzleStars("normal", 4, 3);
    world.startPuzzle("normal", 4);
    world.runToEnd();
    EXPECT_LT(mode().starsEarned(), 0);
    EXPECT_EQ(saved().getPuzzleStars("normal", 4), 3);

    // This match starts without choosing a puzzle again. The booking before it emptied the current
    // group, so even a race played to its end pays nothing.
    world.startMatch();
    playToEnd();
    EXPECT_EQ(mode().lastCoinPopped(), 0);
    EXPECT_EQ(saved().coins(), 100);
}

TEST(Campaign, EveryPuzzleStartsWithFiveDifferentNamedCharacters) {
    support::ModelWorld world;
    for (const std::string_view group : {PUZZLE_GROUP_NORMAL, PUZZLE_GROUP_HARD, PUZZLE_GROUP_BONUS}) {
        // An empty group would let the loop below pass without checking anything.
        ASSERT_FALSE(Models::puzzleDB().list(group).empty());
        for (const Puzzle& puzzle : Models::puzzleDB().list(group)) {
            SCOPED_TRACE(std::string(group) + ' ' + std::to_string(puzzle.id));
            world.startPuzzle(group, puzzle.id);
            world.runTicks(1);
            // The set starts with the empty string, so a seat without a name fails the insert just
            // as a repeated name does.
            std::set<std::string> names{""};
            for (const auto& player : Models::gameMode().players()) {
                EXPECT_TRUE(names.insert(player->name()).second);
                // A null entry would be an ability that the puzzle names but the game doesn't
                // know.
                EXPECT_EQ(std::ranges::count(player->sim().abilities(), nullptr), 0);
            }
            // Holds both ways: a comment id of 0 gives no text, and any other id must have one.
            EXPECT_EQ(Locale::text(puzzle.dialogueComment).empty(), puzzle.dialogueComment == 0);
        }
    }
}

} // namespace
} // namespace models
