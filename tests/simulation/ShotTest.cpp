/*
 * Fires shots on small drawn boards and checks where they land, what they destroy, which events
 * they raise and what a trial shot predicts. A board is drawn as rows of codes, played through
 * TestBoard, then compared as a picture or read through its Sim. Events come back from tickUntil
 * as copies, but the bubbles they point to stay with the running board. Predictions need an order:
 * doAIPrediction finds the landing, and a result call then fills in what would pop.
 */
#include "simulation/TestBoard.h"
#include "simulation/board/CollisionAnalysis.h"

#include <gtest/gtest.h>

namespace simulation {
namespace {

TEST(Shot, LeavesTheBoardAsTheRulesSay) {
    struct Case {
        const char* what;
        Rows before;
        const char* shot;
        Rows after;
    };
    // The cannon stands at x 50, so an unaimed shot flies at column 2 of the top row. If that cell
    // is taken, the shot rests in the short row below, where columns 1 and 2 lie at x 40 and 60,
    // and the tie goes to column 1. In the second case the cell is empty, so the shot enters it
    // and joins two chains: 1 + 1 + 1 reaches the match size of 3.
    const Case cases[] = {
        {"two stay", {"G G R G G"}, "R", {"G G R G G", " . R . ."}},
        {"separate chains add up", {"G R . R G"}, "R", {"G . . . G"}},
        {"three pop, and what hung from them drops", {"G . R R .", " . . . G"}, "R", {"G . . . ."}},
        {"a chameleon shot matches as what it touches", {"R G G R R"}, "W", {"R . . R R"}},
        {"a chameleon in the grid joins the shot to its neighbours", {"G G W R G"}, "R", {"G G . . G"}},
        {"a bomb sets off the next", {"G G X X G", " G . . ."}, "R", {"G . . . .", " G . . ."}},
        {"a row blast reaches so far and no further", {"G G L G G"}, "R", {"G . . . G"}},
        {"a shot that is destroyed on contact pops alone", {"G G G G G"}, "?", {"G G G G G"}},
    };
    for (const Case& shot : cases) {
        TestBoard board(shot.before);
        board.shoot(shot.shot);
        EXPECT_EQ(board.picture(), shot.after) << shot.what;
    }
}

TEST(Shot, ExplosionEventsNameTheCellThatWasLeft) {
    TestBoard board({"G G L G G"});
    board.sim.pushInputEvent(FireEvent());
    const auto blast = board.tickUntil<LineExplosionEvent>();
    EXPECT_EQ((GridPos{blast.row, blast.col}), (GridPos{0, 2}));
    // The line bubble is configured with a radius of -1. The sign selects a blast along the row,
    // and the size is its reach to either side.
    EXPECT_EQ(blast.radius, 1);
    EXPECT_EQ(blast.bubble->gameFlags, Sim::GF_LINE_EXPLODED);
    EXPECT_EQ(blast.bubble->stateName(), "popped");
    board.tick();
    EXPECT_EQ(board.sim.bubbles().size(), 4U) << "two in the grid and two in the cannon";
}

TEST(Shot, FollowsItsPathAndArrivesOnATick) {
    TestBoard board({"G G G G G"});
    board.sim.pushInputEvent(AimEvent(board.sim, 0.4));
    board.tick(3);
    board.sim.pushInputEvent(FireEvent());
    const auto fired = board.tickUntil<FiredEvent>();
    const int fireTick = board.sim.currentTick();
    const LinePath path = *fired.path;

    ASSERT_EQ(path.waypoints().size(), 5U) << "the origin, three for the bounce, the end";
    // The wall stops the centre at 100 - 10 = 90, and the bounce presses it up to 4 further,
    // scaled by the sideways part of the direction. At an angle of 0.4 that is 4 * sin 0.4, so the
    // shot turns back near x 91.56.
    EXPECT_NEAR(path.waypoints()[1].x, 90, 1e-9);
    EXPECT_NEAR(path.waypoints()[2].x, 90 + 4 * fired.dir.x, 1e-9);
    EXPECT_NEAR(path.waypoints()[3].x, 90, 1e-9);
    EXPECT_TRUE(std::ranges::is_sorted(path.times()));

    SimVector ahead;
    EXPECT_FALSE(fired.bubble->path->peekAhead(ahead, 0.1));
    board.tick();
    EXPECT_EQ(board.sim.firingBubble()->pos, ahead);

    const auto landing = board.tickUntil<CollisionEvent>();
    EXPECT_NEAR(path.endTime() * 10, board.sim.currentTick() - fireTick, 1e-9);
    EXPECT_NEAR((landing.bubble->pos + landing.collisionOffset).dist(path.waypoints().back()), 0, 1e-9);
    EXPECT_LT(landing.dir.x, 0);
}

TEST(Shot, WinsOneAbilityHoweverManySpinnersItDestroys) {
    // Both spinners lie at x 50 in a shaft between the greens. Being destroyed on contact, they do
    // not stop the shot, which takes the one in row 4 and then the one in row 2.
    TestBoard board({"G G G G G", " G . . G", ". G ? G .", " G . . G", ". G ? G ."});
    board.sim.pushInputEvent(FireEvent());
    board.tickUntil<AbilityTriggeredEvent>();
    const int triggerTick = board.sim.currentTick();
    EXPECT_EQ(board.sim.activeActions().at(0).as<ShowAimLinesAction>()->maxLines, 3);
    while (!board.sim.activeActions().empty()) {
        board.tick();
    }
    EXPECT_EQ(board.sim.currentTick() - triggerTick + 1, 20) << "2.9 seconds are cut to 2";
    EXPECT_EQ(board.log.find("AbilityTriggered"), board.log.rfind("AbilityTriggered"));
    EXPECT_EQ(board.picture().at(2), ". G . G .");
}

TEST(Shot, ATargetThatLeftTheBoardCountsAsNone) {
    // The bomb hangs only from the spinner, which this shot destroys before it is even in flight.
    TestBoard board({"G . . . G", " . . . ?", ". . . . G", " . . . G", ". . X G ."});
    FireEvent fire;
    fire.tick = fire.fireTick = 0;
    fire.collideTick = 4;
    fire.collideRow = 1;
    fire.collideCol = 0;
    fire.addDestroyedBubble(board.sim.grid().at({1, 3})->id, 0);
    // Shows that a plain shot would meet the bomb, so the missing explosion below is due to the
    // event's list of destroyed bubbles and not to a bomb out of reach.
    ASSERT_EQ(board.sim.doAIPrediction(0)->output.collisionBubble->type->code, "X");
    ASSERT_TRUE(board.sim.pushInputEvent(fire));
    board.tick(6);
    EXPECT_EQ(board.picture(), (Rows{"G . . . G", " R . . ."}));
    EXPECT_EQ(board.log.find("Explosion"), std::string::npos);
}

TEST(Shot, ThatEntersNoEmptyCellRestsBesideWhatItHitsOrIsRefused) {
    // The cannon stands so close under the bubbles that its shot starts inside the only cells it could enter.
    const char* const closeCannon = R"({"cannon": {"shot_origin": {"x": 51, "y": 27}}})";
    // From x 51 the cell at 60 is 9 away and the one at 40 is 11, so the shot rests in column 2 of
    // the short row.
    TestBoard board({"G G G G G"}, closeCannon);
    board.shoot();
    EXPECT_EQ(board.picture(), (Rows{"G G G G G", " . . R ."}));

    const Rows walledIn{"G G G G G", " G G G G"};
    TestBoard full(walledIn,
                   R"({"cannon": {"shot_origin": {"x": 50, "y": 26.5}}, "bubbles": {"collision_radius": 0}})");
    EXPECT_FALSE(full.sim.pushInputEvent(FireEvent()));
    EXPECT_FALSE(full.sim.doAIPrediction(0)->output.outCell.valid());
    full.sim.doAILoadedBubbleResultPrediction();
    EXPECT_FALSE(full.sim.fireQueued());
}

TEST(Prediction, ScoresATrialShotWithoutChangingTheBoard) {
    const Rows rows{"G G R R .", " . . . G"};
    TestBoard board(rows);
    // A reference into the board's own prediction, which later calls overwrite in place. That is
    // why the hash is copied before the loaded bubble changes.
    const PredictionOutput& trial = board.sim.doAIPrediction(0)->output;
    board.sim.doAINextBubbleResultPrediction();
    EXPECT_EQ(trial.outCell, (GridPos{1, 1}));
    EXPECT_EQ(trial.collisionBubble, board.sim.grid().at({0, 2}));
    // The shot and two reds make 3 popped. The green in row 1 hung from the second red, so it is
    // the 1 that drops.
    EXPECT_EQ(
        std::tuple(trial.popped, trial.dropped, trial.chainSize, trial.matchingNeighbours, trial.unmatchedChainSize),
        std::tuple(3, 1, 3, 2, 2));
    const int matchingHash = trial.chainHash;

    board.sim.setLoadedBubbleType("X");
    board.sim.doAILoadedBubbleResultPrediction();
    EXPECT_NE(trial.chainHash, matchingHash);
    EXPECT_EQ(trial.popped, 1) << "an imagined bomb goes off where it is: in the cannon";
    board.tick();
    EXPECT_EQ(board.picture(), rows);

    board.sim.pushInputEvent(FireEvent());
    EXPECT_EQ(board.sim.doAIPrediction(0), nullptr);
}

TEST(Prediction, CountsEachBubbleThatATrialPopsOrDropsOnce) {
    struct Case {
        const char* what;
        Rows rows;
        int popped;
        int dropped;
    };
    const Case cases[] = {
        {"a blast pops its neighbours, and what hung from them drops", {". G X X G", " G . . ."}, 3, 1},
        {"the shot touches its chain twice, and pops with it", {"G R R R G"}, 4, 0},
    };
    for (const Case& shot : cases) {
        TestBoard board(shot.rows);
        const PredictionOutput& trial = board.sim.doAIPrediction(0)->output;
        board.sim.doAILoadedBubbleResultPrediction();
        // The trial leaves its marks in collFlags, a second tally to check the totals by. A bubble
        // with a pop flag counts as popped even if it is also marked as dropped, so none falls in
        // both counts.
        const auto flaggedAs = [&board](auto test) {
            return std::ranges::count_if(board.sim.bubbles(),
                                         [&test](const Bubble* bubble) { return test(bubble->collFlags); });
        };
        EXPECT_EQ(trial.popped, flaggedAs([](std::uint32_t flags) { return (flags & ~CF_DROPPED) != 0; })) << shot.what;
        EXPECT_EQ(trial.dropped, flaggedAs([](std::uint32_t flags) { return flags == CF_DROPPED; })) << shot.what;
        EXPECT_EQ(std::tuple(trial.popped, trial.dropped), std::tuple(shot.popped, shot.dropped)) << shot.what;
    }
}

TEST(Prediction, AimLinesFollowTheBarrelAndTheBoard) {
    TestBoard board({"G G G G G"});
    // y grows downward, so a path cut short by a lower bubble ends at a larger y.
    const auto reach = [&board] { return board.sim.getCannonPositionPrediction().output.path.waypoints().back().y; };
    const double before = reach();
    board.shoot();
    EXPECT_GT(reach(), before);

    board.sim.pushInputEvent(AimEvent(board.sim, -1));
    board.tick();
    // One tick turns the barrel by 0.2 radians toward -1, and this prediction starts from the
    // barrel. The next one already uses the angle asked for.
    EXPECT_NEAR(board.sim.getCannonPositionPrediction().input.dir.x, std::sin(-0.2), 1e-12);
    EXPECT_NEAR(board.sim.getAimPrediction().input.dir.x, std::sin(-1), 1e-4);
    EXPECT_GT(board.sim.getTargetPrediction().output.banks, 1);
}

} // namespace
} // namespace simulation
