/*
 * Checks the path of player and peer input: its byte forms, the queue that accepts or refuses it,
 * the replay that records it and the checksums that compare two games. Events are pushed into a
 * TestBoard and take effect as ticks pass. The board's log, its picture and the replay then show
 * what became of them. Events carry the tick they belong to, and much of the queue's judgement
 * rests on comparing it with the current one.
 */
#include "foundation/util/ByteBuffer.h"
#include "foundation/util/Error.h"
#include "simulation/TestBoard.h"
#include "simulation/input_events/InputEventSerializer.h"
#include "support/host/Errors.h"

#include <gtest/gtest.h>

namespace simulation {
namespace {

using zintar::util::ByteBuffer;
using zintar::util::Error;
using Bytes = std::vector<std::uint8_t>;

const Rows ONE_ROW{"G G G G G"};

// The event is taken by value, so the caller's own copy keeps its tick.
InputEvent stamped(InputEvent event, int tick) {
    stamp(event, tick);
    return event;
}

FireEvent peerFire(int tick, int fireTick, int collideTick, GridPos cell) {
    return {{tick}, fireTick, collideTick, cell.row, cell.col};
}

TEST(InputEvent, ByteFormsAreExact) {
    const TestBoard board(ONE_ROW);
    FireEvent fire = peerFire(0x0102, 0x0304, 0xFFFE, {-1, 7});
    fire.addDestroyedBubble(0x0A0B0C0D, 0x0506);
    CRCEvent check;
    check.crcVal = 0xF1F2F3F4;
    // One byte for the kind comes first, then the tick in two bytes, high byte first. In the fire,
    // row -1 is 0xFF, and the 1 after column 7 counts the destroyed bubbles.
    const std::pair<InputEvent, Bytes> cases[] = {
        {stamped(AimEvent(board.sim, 0), 9), {0, 0, 9, 0x80, 0}},
        {fire, {1, 1, 2, 3, 4, 0xFF, 0xFE, 0xFF, 7, 1, 0x0A, 0x0B, 0x0C, 0x0D, 5, 6}},
        {stamped(SwapEvent(), 256), {2, 1, 0}},
        {stamped(check, 1), {3, 0, 1, 0xF1, 0xF2, 0xF3, 0xF4}},
    };
    for (const auto& [event, expected] : cases) {
        ByteBuffer bytes;
        // This writes nothing: the buffer must afterwards hold only the bytes of the next event.
        InputEventSerializer::serialize(bytes, EndGameEvent(5));
        InputEventSerializer::serialize(bytes, event);
        EXPECT_EQ(bytes, ByteBuffer(expected));
        EXPECT_EQ(InputEventSerializer::deserialize(bytes), event);
    }

    ByteBuffer setup;
    InitData{-2, 1, 3, {255, 4}}.serialize(setup);
    EXPECT_EQ(setup, ByteBuffer(Bytes{0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 1, 0, 0, 0, 3, 2, 255, 4}));
    // The count has to fit its single byte, and 128 entries are already refused.
    fire.destroyed.resize(128);
    EXPECT_THROW(fire.serialize(setup), Error);
}

TEST(InputEvent, AimsAreHeldToTheCannonsRange) {
    const TestBoard board(ONE_ROW);
    const double max = zintar::util::toRadians(80);
    EXPECT_EQ(AimEvent(board.sim, -9).angle(board.config), -max);
    EXPECT_EQ(AimEvent(board.sim, max).code(), 65535);
    // The 65536 codes are spread evenly from -max to max, so none means exactly zero. The nearest,
    // 0x8000, lies half a step above it, at max / 65535.
    EXPECT_NEAR(AimEvent(board.sim, 0).angle(board.config), max / 65535, 1e-12);
    EXPECT_EQ(AimEvent(board.sim, NAN).code(), 0);
}

TEST(InputQueue, TheNewerOfTwoFiresLeavesAndTheAimSurvives) {
    TestBoard board(ONE_ROW);
    board.sim.pushInputEvent(AimEvent(board.sim, 1));
    board.tick();
    const double target = board.sim.getCannonTarget();
    EXPECT_TRUE(board.sim.pushInputEvent(FireEvent()));
    EXPECT_TRUE(board.sim.pushInputEvent(FireEvent()));
    board.tick();
    EXPECT_EQ(board.log, "FireQueued Fired ");
    EXPECT_EQ(board.sim.getCannonTarget(), target);
}

TEST(InputQueue, APeersImpossibleFireIsRefused) {
    TestBoard board(ONE_ROW);
    // The board now stands at tick 3, so each case breaks one rule while its other values would
    // pass.
    board.tick(3);
    const std::pair<const char*, FireEvent> cases[] = {
        {"fires later than its tick", peerFire(3, 4, 9, {1, 1})},
        {"lands before it leaves", peerFire(3, 3, 2, {1, 1})},
        {"is for a tick that has passed", peerFire(2, 2, 9, {1, 1})},
        {"has no cell", peerFire(3, 3, 9, NO_CELL)},
        {"is beyond a short row", peerFire(3, 3, 9, {1, 4})},
        {"is below the grid", peerFire(3, 3, 9, {10, 0})},
        {"overwrites a bubble", peerFire(3, 3, 9, {0, 0})},
    };
    for (const auto& [what, fire] : cases) {
        EXPECT_FALSE(board.sim.pushInputEvent(fire)) << what;
    }
    // A refused event must not reach the replay, or playing it back would differ from the game.
    EXPECT_TRUE(board.sim.replay().inputEvents().empty());

    ASSERT_TRUE(board.sim.pushInputEvent(peerFire(3, 3, 3, {1, 1})));
    board.tick();
    EXPECT_EQ(board.log, "FireQueued Fired Collision ");
    EXPECT_FALSE(board.sim.pushInputEvent(peerFire(4, 4, 9, {1, 0}))) << "nothing is loaded";
}

TEST(InputQueue, AShotWhoseCellIsStillOccupiedDrops) {
    TestBoard board(ONE_ROW);
    FireEvent fire = peerFire(0, 0, 2, {0, 0});
    // Announcing that the cell's bubble will be destroyed gets the shot past the check for
    // occupied cells. The bubble goes at tick 99 but the shot lands at 2, so it finds the cell
    // taken and drops.
    fire.addDestroyedBubble(board.sim.grid().at({0, 0})->id, 99);
    ASSERT_TRUE(board.sim.pushInputEvent(fire));
    EXPECT_EQ(board.tickUntil<DroppedEvent>().bubbles[0]->type->code, "R");
    EXPECT_EQ(board.picture(), ONE_ROW);
    board.tick(10);
    EXPECT_TRUE(board.sim.readyToFire());
}

TEST(InputQueue, OnlyAimsThatChangeTheBarrelsMotionAreRecorded) {
    TestBoard board(ONE_ROW);
    const auto aim = [&board](double angle) { return AimEvent(board.sim, angle); };
    const auto pending = [&board] {
        const auto events = board.sim.replay().inputEvents();
        return std::vector(events.begin(), events.end());
    };
    board.sim.pushInputEvent(aim(-1));
    board.sim.pushInputEvent(SwapEvent());
    board.sim.pushInputEvent(aim(1));
    board.tick();
    board.sim.pushInputEvent(aim(0.9));
    board.tick();
    board.sim.pushInputEvent(aim(0.1));
    board.sim.pushInputEvent(CRCEvent());
    // aim(1) replaces aim(-1) within the same tick. At tick 1 the barrel is still turning the same
    // way, so 0.9 takes over the record from tick 0. Only 0.1 alters the motion and gets a record
    // of its own. The checksum event is not recorded.
    EXPECT_EQ(pending(), (std::vector{stamped(SwapEvent(), 0), stamped(aim(0.9), 0), stamped(aim(0.1), 2)}));

    board.sim.replay().freeze();
    board.sim.pushInputEvent(aim(1.2));
    EXPECT_EQ(board.sim.replay().frozenEvents().size(), 3U);
    // Frozen events are no longer rewritten, so the new aim gets its own entry although the last
    // one has the same tick.
    EXPECT_EQ(pending(), std::vector{stamped(aim(1.2), 2)});
}

TEST(Replay, DamagedBytesThrowAndChangeNothing) {
    TestBoard board(ONE_ROW);
    board.shoot();
    ByteBuffer file;
    board.sim.replay().serialize(file);
    Replay replay;
    replay.deserialize(file);

    EXPECT_THROW(replay.deserialize(ByteBuffer(file.bytes().first(file.size() - 3))), Error);
    EXPECT_THROW(replay.deserialize(ByteBuffer(Bytes{0xFF, 0xFF, 0xFF})), Error);
    EXPECT_THROW(replay.deserialize(ByteBuffer()), Error);
    // The three failures must leave the contents of the first, successful read in place.
    EXPECT_EQ(replay.initData, board.sim.initData());
    EXPECT_EQ(replay.inputEvents().size(), 1U);
}

TEST(Checksums, KeepTheFirstMismatchAndAWindowOfTicks) {
    TestBoard board(ONE_ROW);
    board.sim.pushInputEvent(CRCEvent());
    CRCEvent wrong;
    wrong.crcVal = 1;
    board.sim.pushInputEvent(stamped(wrong, 7));
    board.sim.pushInputEvent(stamped(wrong, 9));
    board.tick(101);
    EXPECT_EQ(board.sim.crcFailedTick(), 7);

    // After 101 ticks the latest is 100, because they count from 0. Five are kept, 96 to 100, so
    // 95 falls one place before the window and 101 has not happened yet.
    EXPECT_EQ(&board.sim.pushCRC(), &board.sim.getCRCFor(100));
    EXPECT_NO_THROW(board.sim.getCRCFor(96));
    EXPECT_THROW(board.sim.getCRCFor(101), Error);
    EXPECT_EQ(support::errorOf([&board] { board.sim.getCRCFor(95); }), "getCRCFor(95) current: 100 backlog: 5 idx: -1");
}

} // namespace
} // namespace simulation
