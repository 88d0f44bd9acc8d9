/*
 * Checks how player statistics are counted, ranked and published. The first two tests work on
 * PlayerStats objects alone, and the last follows the shared standings through a whole match and
 * into the set-up of the next. Standings outlive the boards they were taken from and are reset
 * when the next game is initialized.
 */
#include "models/Fixtures.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "support/models/ModelWorld.h"

#include <gtest/gtest.h>

namespace models {
namespace {

using namespace simulation;

PlayerStats stats(int id, int score, int bubbles, int shots) {
    PlayerStats result(id);
    result.setCurrentScore(score);
    // The vector holds null pointers, since just its size matters: each dropped bubble adds one to
    // the count.
    result.droppedBubbles(std::vector<const Bubble*>(bubbles));
    while (result.shotsFired() < shots) {
        result.fired();
    }
    return result;
}

TEST(Standings, RankByHeightThenBubblesThenFewerShotsThenId) {
    // Listed in the expected order, with the weaker criteria set against it. Height 9 leads with a
    // single bubble, 40 bubbles beat 35 despite 99 shots, 12 shots beat 15 despite the higher id,
    // and the id decides the last pair.
    const std::vector ranked{stats(1005, 9, 1, 99), stats(1004, 8, 40, 99), stats(1003, 8, 35, 12),
                             stats(1001, 8, 35, 15), stats(1002, 8, 35, 15)};
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        for (std::size_t j = 0; j < ranked.size(); ++j) {
            // Comparing an entry with itself must give false, as sorting needs a strict order.
            EXPECT_EQ(ranked[i].ranksBefore(ranked[j]), i < j) << i << ' ' << j;
        }
    }
}

TEST(Standings, OnlyBubblesThatAShotFlewThroughCountAsDestroyed) {
    const BubbleType gem;
    Bubble bubbles[3];
    for (Bubble& bubble : bubbles) {
        bubble.type = &gem;
    }
    bubbles[0].gameFlags = Bubble::GF_DESTROYED;
    bubbles[1].gameFlags = Bubble::GF_EXPLODED;

    PlayerStats player(PID_USER);
    player.poppedBubbles(std::vector<const Bubble*>{&bubbles[0], &bubbles[1], &bubbles[2]});
    player.droppedBubbles(std::vector<const Bubble*>{&bubbles[0]});
    // Three popped and one dropped make 4, and a bubble handed in both ways counts twice. The type
    // count stays at 1: neither the exploded nor the unmarked bubble adds to it, nor does dropping
    // the destroyed one.
    EXPECT_EQ(player.bubbleCount(), 4);
    EXPECT_EQ(player.destroyedTypes(), (PlayerStats::TypeCounts{{&gem, 1}}));
}

TEST(Standings, FollowARaceAndStartTheNextInSeatOrder) {
    support::ModelWorld world(SMALL_GAME);
    const PlayerStatsSet& standings = Models::playerStats();
    zintar::janitor::Janitor janitor;
    int published = 0;
    janitor.subscribe(app::Publisher::MODEL_GAME_STATS_CHANGED, [&](const app::Standings& list) {
        ++published;
        // Checked inside the callback, so each published list must be in order, not just the final
        // one.
        EXPECT_TRUE(std::ranges::is_sorted(list, [](auto* a, auto* b) { return a->ranksBefore(*b); }));
    });
    world.startMatch();
    world.runToEnd();

    EXPECT_GT(published, 0);
    for (const auto& player : Models::gameMode().players()) {
        const PlayerStats& entry = *standings.getPlayer(player->id());
        EXPECT_EQ(entry.currentScore(), player->sim().heightScore());
        // Shots are compared with the fire events in the board's own input record, an independent
        // count.
        EXPECT_EQ(entry.shotsFired(), std::ssize(inputsOf<FireEvent>(player->sim())));
    }
    std::vector<int> stars;
    for (const PlayerStats* entry : standings.list()) {
        stars.push_back(standings.playerStars(entry->id()));
    }
    EXPECT_EQ(stars, (std::vector{3, 2, 1, 0, 0}));
    // An id that isn't in the race gets the last place, counted from 0.
    EXPECT_EQ(standings.playerPosition(404), 4);

    // Resetting a board must not wipe the finished race's standings, which are still needed for
    // the result.
    world.player(PID_LAST).resetSim();
    EXPECT_GT(standings.list().front()->bubbleCount(), 0);
    // With another seat than the user's in front, the finished order isn't seat order, so the
    // check after the next set-up can't pass by chance.
    EXPECT_NE(Models::winner(), PID_USER);

    // Counting starts again here because the return to seat order must happen without publishing.
    published = 0;
    Models::gameMode().initializeGame();
    for (int rank = 0; rank < SEAT_COUNT; ++rank) {
        EXPECT_EQ(standings.list()[rank]->id(), PID_FIRST + rank);
        EXPECT_EQ(standings.list()[rank]->bubbleCount(), 0);
    }
    EXPECT_EQ(published, 0);
}

} // namespace
} // namespace models
