/*
 * Checks which slot a pool hands out, what it accepts back and how often an instance is disposed
 * of, by comparing the returned pointers and counting the calls of disposeLight().
 */
#include "foundation/util/ObjectPool.h"

#include "foundation/util/MultiObjectPool.h"

#include <gtest/gtest.h>

namespace zintar::util {
namespace {

struct Item {
    int timesFreed = 0;
    void disposeLight() { ++timesFreed; }
};

TEST(ObjectPool, ReusesTheLowestFreedSlotBeforeGrowing) {
    ObjectPool<Item> pool;
    // Braced initialisers run from left to right, so the array index is also the slot number.
    Item* const items[] = {pool.alloc(), pool.alloc(), pool.alloc()};
    pool.free(items[1]);
    pool.free(items[0]);
    // Slots 0 and 1 are free, so the first one in use is 2.
    EXPECT_EQ(pool.begin(), 2);
    EXPECT_EQ(pool.alloc(), items[0]);
    EXPECT_EQ(pool.alloc(), items[1]);
    EXPECT_EQ(pool.reserved(), 3);
    const Item* fourth = pool.alloc();
    EXPECT_EQ(pool.get(3), fourth);
}

TEST(ObjectPool, TakesBackOnlyItsOwnInstancesAndOnlyOnce) {
    ObjectPool<Item> pool;
    pool.reserve(200);
    Item* freed = pool.alloc();
    Item* kept = pool.alloc();
    Item stranger;
    pool.free(freed);
    // Repeated, foreign and null pointers are ignored; otherwise the count below would not be 1.
    pool.free(freed);
    pool.free(&stranger);
    pool.free(nullptr);
    EXPECT_EQ(pool.allocCount(), 1);

    pool.clear();
    // An instance freed before clear() is not disposed of again. Both pointers stay usable because
    // clear() keeps the 200 reserved instances.
    EXPECT_EQ(freed->timesFreed, 1);
    EXPECT_EQ(kept->timesFreed, 1);
    EXPECT_EQ(stranger.timesFreed, 0);
    EXPECT_EQ(pool.begin(), ObjectPool<Item>::END);
    EXPECT_EQ(pool.reserved(), 200);
}

TEST(MultiObjectPool, KeepsItsClassesApart) {
    MultiObjectPool<Item, int> pools;
    Item* item = pools.alloc<Item>();
    int* number = pools.alloc<int>();
    // Clearing one class leaves the other's instances alone; int also shows that a pooled type
    // needs no disposeLight().
    pools.clear<int>();
    EXPECT_EQ(item->timesFreed, 0);
    EXPECT_EQ(pools.alloc<int>(), number);
    pools.free(item);
    EXPECT_EQ(pools.alloc<Item>(), item);
}

} // namespace
} // namespace zintar::util
