/*
 * Checks how the simulation's configuration is read: what it refuses, how it converts values and
 * how entries inherit from a base. testConfig lays JSON patches over a working configuration, so a
 * case spells out only what differs. Errors must carry the full path of the offending key, which
 * is how someone editing the data finds the mistake. The last test swaps the levels underneath a
 * running game.
 */
#include "foundation/config/Config.h"

#include "foundation/util/Error.h"
#include "simulation/TestBoard.h"
#include "support/host/Errors.h"

#include <gtest/gtest.h>

namespace simulation {
namespace {

// Rows alternate between five cells and four, and the leading space marks a short one.
const Rows TWO_ROWS{"G G G G G", " G G G G"};

TEST(SimConfig, RefusesWhatCouldNotBePlayedAndNamesTheKey) {
    // patch changes the simulation's settings and levelPatch its level; "{}" leaves that side as
    // it was. error is only a part of the expected message, so the rest of the wording may change.
    struct Case {
        const char* patch;
        const char* levelPatch;
        const char* error;
    };
    // Some values are wrong only beside another: a max of 2 below a min of 3, a send_bubbles of 2
    // when the sole id is 1, or two types that are each other's base. A line of three cells fits
    // neither row length, and two short lines cannot follow each other, so the second is named.
    const Case cases[] = {
        {R"({"rows": 11})", "{}", "'sim.rows'"},
        {R"({"rate": null})", "{}", "'sim.rate'"},
        {R"({"max_rows": 10})", "{}", "'sim.max_rows'"},
        {R"({"max_shift_rows": 0})", "{}", "'sim.max_shift_rows'"},
        {R"({"crc_frequency": 0})", "{}", "'sim.crc_frequency'"},
        {R"({"cannon": {"load_path": [[0, 0]]}})", "{}", "'sim.cannon.load_path[1][0]'"},
        {R"({"abilities": [{"id": 1, "actions": ["send_bubbles", {"min": 3, "max": 2}]}]})", "{}",
         "'sim.abilities[0].actions[1].max'"},
        {R"({"abilities": [{"id": 1, "actions": ["sing", {}]}]})", "{}", "'sim.abilities[0].actions[0]'"},
        {R"({"abilities": [{"id": 1, "actions": ["queue_bubbles", {"bubbles": ["Q"]}]}]})", "{}",
         "'sim.abilities[0].actions[1].bubbles[0]': Invalid bubble type: Q"},
        {R"({"bubble_types": [{"name": "a", "base": "b"}, {"name": "b", "base": "a"}]})", "{}",
         "'sim.bubble_types[0].base'"},
        {R"({"bubble_types": [{"name": "a", "code": "R"}]})", "{}", "'sim.bubble_types[0].speed'"},
        {R"({"send_bubbles": [{"id": 1}]})", R"({"send_bubbles": 2})", "'sim.levels[0].send_bubbles'"},
        {"{}", R"({"base": 1})", "'sim.levels[0].base'"},
        {"{}", R"({"total_rows": 1})", "'sim.levels[0].total_rows'"},
        {"{}", R"({"random_codes": []})", "'sim.levels[0].random_codes'"},
        {"{}", R"({"cannon_types": []})", "'sim.levels[0].cannon_types'"},
        {"{}", R"({"incoming_types": [["R", 0]]})", "'sim.levels[0].incoming_types'"},
        {"{}", R"({"map_segments": []})", "'sim.levels[0].map_segments'"},
        {"{}", R"({"map_segments": [[1, false, ["a a a"]]]})", "'sim.levels[0].map_segments[0][2][0]'"},
        {"{}", R"({"map_segments": [[1, false, ["a a a a", "a a a a"]]]})", "'sim.levels[0].map_segments[0][2][1]'"},
        {"{}", R"({"map_segments": [[1, false, ["a a a a b"]]]})", "Invalid bubble type: b"},
        // One long line cannot lie on itself, yet it is the fallback.
        {"{}", R"({"map_segments": [[1, false, ["a a a a a"]]]})", "'sim.levels[0].map_segments[0]'"},
        // Upside down, its empty short line is on top; nothing attaches there, and the fallback ends in a short line.
        {"{}", R"({"total_rows": 9, "map_segments": [[1, true, ["a a a a a", ". . . ."]]]})",
         "'sim.levels[0].map_segments[0]'"},
    };
    for (const Case& bad : cases) {
        const std::string error = support::errorOf([&bad] { testConfig(TWO_ROWS, bad.patch, bad.levelPatch); });
        EXPECT_NE(error.find(bad.error), std::string::npos) << bad.patch << bad.levelPatch << ": " << error;
    }
}

TEST(SimConfig, ConvertsDurationsAndCorners) {
    const SimConfig config = testConfig(TWO_ROWS, R"({"rate": 100, "multi_shift_delay": 0.29,
        "shift_reload_delay": 0.009, "bubbles": {"radius": 10.09}})");
    EXPECT_EQ(config.multiShiftDelay, 28) << "0.29 x 100 is just below 29";
    // Durations are cut to whole ticks, not rounded: 0.009 x 100 is 0.9 and becomes no delay at
    // all.
    EXPECT_EQ(config.shiftReloadDelay, 0);
    EXPECT_EQ(config.nextBubblePos, (SimVector{80, 230}));
    EXPECT_EQ(config.loadPath[3], (SimVector{50, 220}));
}

// green inherits from red and red from base, so values pass down two steps. base has no code, so
// it can be inherited from but is neither listed nor found by getType. A null trail clears the
// inherited one rather than keeping it.
TEST(SimConfig, ReadsWhatOnlyViewsAndModelsLookAt) {
    const SimConfig config = testConfig(TWO_ROWS, R"({"bubble_types": [
        {"name": "base", "speed": 1, "colour": [-1, 2.9, 3], "trail": "smoke", "image": "one",
         "meta_attr": {"grant_gems": 2, "send_bubble": true}},
        {"name": "red", "base": "base", "code": "R", "small_image": [["a", 0.5], ["b", 2]]},
        {"name": "green", "base": "red", "code": "G", "trail": null, "hit_actions": ["send_bubbles"]}]})");
    const BubbleType& green = config.bubbleTypes.getType("G");
    // Fractions are cut off, so 2.9 becomes 2, and a negative entry is kept.
    EXPECT_EQ(green.colour, (std::array{-1, 2, 3}));
    // A bare image name stands for one frame with a time of 1.
    EXPECT_EQ(green.image.at(0).time, 1);
    EXPECT_EQ(green.smallImage.at(1).name, "b");
    EXPECT_EQ(green.trail, "");
    EXPECT_EQ(green.metaNumber("grant_gems"), 2);
    EXPECT_TRUE(green.metaFlag("send_bubble"));
    EXPECT_EQ(green.hitActions.size(), 1U);
    EXPECT_EQ(config.bubbleTypes.types().size(), 2U);
    EXPECT_THROW(config.bubbleTypes.getType("base"), zintar::util::Error);
}

TEST(SimConfig, ReloadingLevelsLeavesARunningGameItsOwn) {
    TestBoard board(TWO_ROWS);
    const zintar::config::Config tree(R"({"levels": [
        {"id": "12a", "total_rows": 2, "random_codes": ["R"], "cannon_types": [["G", 1]], "incoming_types": [["G", 1]],
         "map_segments": [[1, false, ["a a a a a", "a a a a"]]]},
        {"id": 10, "base": "12a"}, {"id": "2", "base": 10}]})");
    board.config.reloadLevels(tree.data());
    // "12a" is not a number, so it serves as a base but stays out of the list. The others are
    // sorted by value, whether written as text or as numbers.
    EXPECT_EQ(board.config.levels.getLevelList(), (std::vector{2, 10}));

    board.shoot();
    // The new levels would load G into the cannon; R shows that the game still plays its old one.
    EXPECT_EQ(board.sim.nextBubble()->type->code, "R");
    EXPECT_THROW(board.sim.resetGame(board.sim.initData()), zintar::util::Error);
    // The refused reset must leave the game as it was, so the tick has not gone back to zero.
    EXPECT_GT(board.sim.currentTick(), 0);
}

} // namespace
} // namespace simulation
