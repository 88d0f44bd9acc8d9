/*
 * Checks whole-game rules on small boards, then the Grid and Board beneath them. The Sim tests
 * push input events, tick, and compare the log of event kinds or the picture, so an unexpected
 * event can fail them too. Two of the Grid tests hold shifts and neighbour walks against a plainer
 * second answer that must agree cell by cell. In those the test owns the bubbles, while the grid
 * points at them and writes their cell and position.
 */
#include "simulation/TestBoard.h"
#include "simulation/board/CollisionAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace simulation {
namespace {

TEST(Sim, AShotInTheAirIsResolvedBeforeTimeEndsTheGame) {
    TestBoard board({"G G G G G"}, "{}", R"({"time_limit": 1})");
    // A limit of 1 second starts at 1.1, which is eleven ticks of 0.1. Nine ticks and then two
    // more use it up, while the shot fired in between is still in the air.
    EXPECT_DOUBLE_EQ(board.sim.timeLeft(), 1.1);
    board.tick(9);
    board.sim.pushInputEvent(FireEvent());
    board.tick(2);
    EXPECT_FALSE(board.sim.gameOver());
    EXPECT_FALSE(board.sim.pushInputEvent(AimEvent(board.sim, 1)));
    board.tickUntil<GameOverEvent>();
    EXPECT_EQ(board.log, "FireQueued Fired Collision Reloaded GameOver ");
    EXPECT_EQ(board.sim.timeLeft(), 0);

    const int lastTick = board.sim.currentTick();
    board.sim.update();
    EXPECT_EQ(board.sim.currentTick(), lastTick);

    board.sim.resetGame(board.sim.initData());
    board.sim.setTimeLeft(5);
    EXPECT_DOUBLE_EQ(board.sim.timeLeft(), 4.1);
}

TEST(Sim, WithoutASendRuleOnlyAPopSendsItsEmptyBatch) {
    TestBoard board({"G R R G G"});
    board.sim.setBubbleSendTarget(1002);
    board.tick(5);
    EXPECT_EQ(board.log, "");
    board.sim.pushInputEvent(FireEvent());
    // The shot rests under columns 1 and 2 and makes three reds, which pop. With no send rule
    // configured the batch still goes out, with a count of 0 and a NaN for x, which compares equal
    // to nothing and so needs isnan.
    const auto sent = board.tickUntil<BubblesSentEvent>();
    EXPECT_EQ(std::tuple(sent.sender, sent.recipient, sent.sendSequence, sent.getCount()),
              std::tuple(1001, 1002, 0, 0));
    EXPECT_TRUE(std::isnan(sent.x));
    EXPECT_EQ(board.log, "FireQueued Fired Collision Popped BubblesSent Reloaded ");
}

TEST(Sim, AnIncomingBatchWaitsForAShotAndPlacesWhatFits) {
    TestBoard board({"G G G G G"}, R"({"max_rows": 2, "shift_to_max": 2})");
    // Two rows are allowed, and the second is a short one with 4 cells. The shot takes its column
    // 1, so 3 of the 5 bombs find room and the event lists just those.
    board.sim.pushInputEvent(IncomingBubblesEvent({"X", "X", "X", "X", "X"}, 1003, 8));
    board.tick(5);
    EXPECT_EQ(board.log, "");
    board.sim.pushInputEvent(FireEvent());
    const auto received = board.tickUntil<BubblesReceivedEvent>();
    EXPECT_EQ(std::tuple(received.sender, received.sendSequence, received.bubbles.size()), std::tuple(1003, 8, 3U));
    EXPECT_EQ(board.picture(), (Rows{"G G G G G", " X R X X"}));
}

TEST(Sim, RowsScrolledOffComeBackUnchanged) {
    const Rows start{"X G G G L", " G G G G", "G G R G G"};
    TestBoard board(start, R"({"max_rows": 3, "min_rows": 3, "shift_to_max": 3, "shift_to_min": 3})");
    board.sim.pushInputEvent(FireEvent());
    // The shot rests in a fourth row, one more than max_rows, so the board moves up by 1 and the
    // top five bubbles leave it. The picture then begins with a short row, since the parity turns
    // with each row moved.
    const auto up = board.tickUntil<ShiftedEvent>();
    EXPECT_EQ(std::tuple(up.rowsChanged, up.position, up.bubbles.size()), std::tuple(-1, 1, 5U));
    EXPECT_EQ(up.getShiftDistance(), -board.config.rowHeight());
    EXPECT_EQ(up.bubbles[0]->pos, (SimVector{10, 10 + up.distance}));
    EXPECT_EQ(board.picture(), (Rows{" G G G G", "G G R G G", " . R . ."}));

    // Three reds pop and two rows are left, fewer than min_rows, so the hidden row returns. The
    // bomb and the line bubble in it must come back whole.
    board.shoot();
    EXPECT_EQ(board.picture(), (Rows{"X G G G L", " G G G G", "G G . G G"}));
    EXPECT_EQ(board.sim.heightScore(), 0);
}

TEST(Sim, AHangingGroupIsTiedToTheBubbleAboveIt) {
    const TestBoard board({". . R . .", " . . . .", ". . . . .", " . . . X"});
    // The bomb at x 80 is linked upward through x 70 and x 60 to the red at x 50. The links are
    // green because the level's random codes hold nothing else.
    EXPECT_EQ(board.picture(), (Rows{". . R . .", " . . G .", ". . . G .", " . . . X"}));
}

TEST(Sim, SwappedBubblesGlideAndBlockFiringUntilTheyRest) {
    TestBoard board({"G G G G G"});
    const Bubble* wasLoaded = board.sim.loadedBubble();
    ASSERT_TRUE(board.sim.pushInputEvent(SwapEvent()));
    EXPECT_FALSE(board.sim.pushInputEvent(FireEvent()));
    board.tick();
    EXPECT_EQ(wasLoaded->stateName(), "unloading");
    // At two thirds a cubic curve weighs its four points 1, 6, 12 and 8 over 27, which gives x 70.
    // The configured end of -20 counts from the right edge, so it enters the sum as 80.
    EXPECT_NEAR(wasLoaded->x(), (50 + 6 * 60 + 12 * 70 + 8 * 80) / 27.0, 1e-9) << "two thirds along its curve";
    EXPECT_TRUE(board.sim.firingProhibited());
    board.tick();
    EXPECT_EQ(board.sim.nextBubble(), wasLoaded);
    EXPECT_EQ(wasLoaded->pos, board.config.nextBubblePos);
    EXPECT_FALSE(board.sim.firingProhibited());
}

TEST(Grid, NearestCellSearchesPreferTheFirstOnATie) {
    const TestBoard board({"G . G . G"});
    const Grid& grid = board.sim.grid();
    const SimVector belowMiddle{50, 30};
    // The cells at x 40 and 60 are equally far from x 50, so the lower column wins. The open top
    // cells at x 30 and 70 tie in the same way once the occupied middle is passed over.
    EXPECT_EQ(grid.getClosestNeighbour({0, 2}, belowMiddle, true), (GridPos{1, 1}));
    EXPECT_EQ(grid.getClosestTopPos(belowMiddle, false), (GridPos{0, 2}));
    EXPECT_EQ(grid.getClosestTopPos(belowMiddle, true), (GridPos{0, 1}));
    EXPECT_EQ(grid.getClosestOpenGridPos({79, 20}), (GridPos{1, 3}));
    EXPECT_EQ(grid.getClosestOpenGridPos({0, 999}), std::nullopt);
}

TEST(Grid, NeighboursAndCentresMatchTheFormulasAtEveryEdgeAndParity) {
    Grid grid(5, 4, 10);
    // Rows of 5, 4 and 5 take exactly 14 bubbles. The fourth row stays empty, so the later shift
    // by one pushes nothing off the end.
    std::array<Bubble, 14> bubbles;
    auto next = bubbles.begin();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < grid.getColsInRow(row); ++col) {
            grid.addBubble(*next++, {row, col});
        }
    }
    for (const int shift : {0, 1}) {
        grid.shiftDown(shift);
        for (int row = 0; row < grid.height(); ++row) {
            for (int col = 0; col < grid.getColsInRow(row); ++col) {
                std::vector<const Bubble*> walked;
                grid.forEachNeighbour({row, col}, [&walked](const Bubble& bubble) { walked.push_back(&bubble); });
                std::vector<const Bubble*> slots;
                for (int slot = 0; slot < Grid::NEIGHBOUR_SLOTS; ++slot) {
                    if (const Bubble* bubble = grid.getNeighbour(row, col, slot)) {
                        slots.push_back(bubble);
                    }
                }
                EXPECT_EQ(walked, slots) << "cell " << row << ", " << col << " after a shift of " << shift;
                EXPECT_EQ(grid.getPos(row, col), grid.calcPos(row, col));
            }
        }
    }
}

// The rows of a grid moved one at a time, each move turning the parity.
struct RowByRow {
    int parity = 0;
    std::vector<std::vector<Bubble*>> rows;

    // The first row wraps round to the back instead of being lost, so the bubbles survive a shift
    // by any count.
    void up(int count) {
        for (int i = 0; i < count; ++i) {
            std::ranges::rotate(rows, rows.begin() + 1);
            parity ^= 1;
        }
    }
    void down(int count) {
        for (int i = 0; i < count; ++i) {
            std::ranges::rotate(rows, rows.end() - 1);
            parity ^= 1;
        }
    }
};

TEST(Grid, AShiftByAnyCountMovesTheRowsAsThatManyShiftsOfOneRow) {
    constexpr int WIDTH = 3;
    // An even number of rows keeps a row's length through a wrap. Moved up once, row 0 lands in
    // row 3 with a parity of 1, and 3 + 1 is even, so it stays long. Thirteen shifts therefore end
    // like one.
    constexpr int ROWS = 4;
    constexpr double RADIUS = 10;
    for (const bool up : {true, false}) {
        for (const int count : {0, 1, ROWS - 1, ROWS, ROWS + 1, 3 * ROWS, 3 * ROWS + 1}) {
            const std::string name = (up ? "up " : "down ") + std::to_string(count);
            Grid grid(WIDTH, ROWS, RADIUS);
            grid.reset();
            std::array<Bubble, 4> bubbles;
            RowByRow reference{0, std::vector(ROWS, std::vector<Bubble*>(WIDTH))};
            const std::array<GridPos, 4> cells = {{{0, 0}, {1, 1}, {2, 2}, {3, 0}}};
            for (std::size_t i = 0; i < cells.size(); ++i) {
                grid.addBubble(bubbles[i], cells[i]);
                reference.rows[cells[i].row][cells[i].col] = &bubbles[i];
            }
            if (up) {
                grid.shiftUp(count);
                reference.up(count);
            } else {
                grid.shiftDown(count);
                reference.down(count);
            }

            for (int row = 0; row < ROWS; ++row) {
                const bool shortRow = ((row + reference.parity) & 1) != 0;
                ASSERT_EQ(grid.getColsInRow(row), WIDTH - (shortRow ? 1 : 0)) << name << ", row " << row;
                for (int col = 0; col < grid.getColsInRow(row); ++col) {
                    Bubble* const expected = reference.rows[row][col];
                    ASSERT_EQ(grid.at({row, col}), expected) << name << ", cell " << row << "," << col;
                    if (expected != nullptr) {
                        EXPECT_EQ(expected->gridPos, (GridPos{row, col})) << name;
                        EXPECT_EQ(expected->pos, grid.getPos(row, col)) << name;
                        // A short row starts one radius further right: its column 1 lies at x 40,
                        // against 30 in a long row.
                        EXPECT_DOUBLE_EQ(expected->pos.x, (2 * col + 1 + (shortRow ? 1 : 0)) * RADIUS) << name;
                    }
                }
            }
            const int deepest = grid.getMaxOccupiedRow();
            EXPECT_TRUE(deepest >= -1 && deepest < ROWS) << name << ": " << deepest;
            for (Bubble& bubble : bubbles) {
                grid.rmBubble(bubble);
            }
            EXPECT_EQ(grid.getMaxOccupiedRow(), -1) << name;
            EXPECT_EQ(grid.bubbleCount(), 0) << name;
        }
    }
}

TEST(Board, KnowsWhetherEveryBubbleHangsAsTheGridChanges) {
    const SimConfig config = testConfig({"G G G G G"});
    Board board(config);
    const BubbleType& green = config.bubbleTypes.getType("G");
    board.createInGrid(green, {0, 3});
    // Row 1 is still empty, so nothing joins this bubble to the top. The link added later touches
    // both, and dropping it cuts the group again, so allHanging has to follow additions and
    // removals alike.
    Bubble& loose = board.createInGrid(green, {2, 3});
    EXPECT_FALSE(board.allHanging());
    flagUnconnectedDropped(board, nullptr);
    EXPECT_EQ(loose.collFlags, CF_DROPPED) << "though nothing else is flagged";

    clearCollFlags(board);
    Bubble& link = board.createInGrid(green, {1, 3});
    EXPECT_TRUE(board.allHanging());
    flagUnconnectedDropped(board, nullptr);
    EXPECT_EQ(loose.collFlags, 0U);

    board.dropBubble(link);
    EXPECT_FALSE(board.allHanging());
}

} // namespace
} // namespace simulation
