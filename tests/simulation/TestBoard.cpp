/*
 * Builds a small game from JSON and lets tests play it and read it as text. testConfig lays the
 * rows and patches over a fixed base, the constructor starts a seeded game on the result, and tick
 * moves it on while logging the events. shoot is built on these ticks, and picture writes the grid
 * in the same notation as the rows that went in.
 */
#include "simulation/TestBoard.h"

#include "foundation/config/Config.h"

#include <nlohmann/json.hpp>

namespace simulation {

namespace {

// The cannon deals only red and random cells are only green, so a picture can be written down in
// advance. Changing a number here shifts expected values in the tests: a rate of 10 and a turn
// speed of 2, for instance, give 0.2 radians a tick.
constexpr std::string_view BASE = R"({
    "rate": 10, "rows": 10, "cols": 5, "height": 240, "match_size": 3,
    "min_rows": 1, "max_rows": 8, "shift_to_min": 1, "shift_to_max": 7, "max_shift_rows": 3,
    "max_bounce_compression": 4, "bounce_slowdown": 2, "bubbles": {"radius": 10, "collision_radius": 6},
    "cannon": {
        "turn_speed": 2, "max_aim_angle": 80, "can_cancel_lock": true, "reload_delay": 0.2, "reload_time": 0.1,
        "new_bubble_time": 0.3, "shot_origin": {"x": 50, "y": -20}, "next_bubble_pos": {"x": -20, "y": 230},
        "new_bubble_path": [[-1, 230], [90, 220], [85, 220], [-20, 230]],
        "load_path": [[-20, 230], [70, 210], [60, 210], [50, -20]],
        "unload_path": [[50, -20], [60, 235], [70, 235], [-20, 230]]
    },
    "crc_frequency": 1, "crc_backlog": 5,
    "abilities": [{"id": 1, "actions": ["show_aim_lines", {"max_lines": 3, "seconds": 2.9}]}],
    "bubble_types": [
        {"name": "plain", "speed": 300, "colour": [1, 2, 3]},
        {"name": "red", "base": "plain", "code": "R"},
        {"name": "green", "base": "plain", "code": "G"},
        {"name": "wild", "base": "plain", "code": "W", "chameleon": ["R", "G"]},
        {"name": "bomb", "base": "plain", "code": "X", "explodes_on_contact": true, "explodes_on_explosion": true,
         "explosion_radius": 1},
        {"name": "line", "base": "bomb", "code": "L", "explosion_radius": -1},
        {"name": "spinner", "base": "plain", "code": "?", "destroyed_on_contact": true, "ability_spinner": true}
    ],
    "levels": [{"id": 1, "time_limit": -1, "random_codes": ["G"], "cannon_types": [["R", 1]],
                "incoming_types": [["G", 1]]}]
})";

} // namespace

SimConfig testConfig(const Rows& rows, std::string_view patch, std::string_view levelPatch) {
    using Json = nlohmann::ordered_json;
    Json sim = Json::parse(BASE);
    Json& level = sim["levels"][0];
    level["total_rows"] = rows.size();
    level["map_segments"] = Json::array({Json::array({1, false, Json(rows)})});
    // A merge patch joins objects key by key but replaces an array whole. Patches come after the
    // rows and so win over them, and a sim patch that names the levels would discard the level
    // built here.
    level.merge_patch(Json::parse(levelPatch));
    sim["start_rows"] = rows.size();
    sim.merge_patch(Json::parse(patch));
    return SimConfig::fromJSON(zintar::config::ConfigNode(&sim, "sim"));
}

TestBoard::TestBoard(const Rows& rows, std::string_view patch, std::string_view levelPatch)
    : config(testConfig(rows, patch, levelPatch)), sim(config, 1001) {
    sim.resetGame({.seed = 1, .personalSeed = 2, .level = 1, .abilities = {1}});
}

void TestBoard::tick(int count) {
    for (int i = 0; i < count && !sim.gameOver(); ++i) {
        sim.update();
        for (const GameEvent& event : sim.gameEvents()) {
            log.append(kindName(event)).append(" ");
        }
    }
}

void TestBoard::shoot(std::string_view code) {
    for (int i = 0; i < PATIENCE && !(sim.readyToFire() && sim.cannon().readyToFire()); ++i) {
        tick();
    }
    sim.setLoadedBubbleType(code);
    sim.pushInputEvent(FireEvent());
    tickUntil<CollisionEvent>();
    // One more tick lets the board clear away what the landing popped before a picture is taken.
    tick();
}

Rows TestBoard::picture() const {
    Rows rows;
    for (int row = 0; row <= sim.grid().getMaxOccupiedRow(); ++row) {
        // A leading blank marks a short row, as in " . R . .". An empty grid has a deepest row of
        // -1 and gives no rows.
        std::string line = sim.grid().getRowXOffset(row) > 0 ? " " : "";
        for (const Bubble* bubble : sim.grid().getRow(row)) {
            line.append(bubble != nullptr ? bubble->type->code : ".").append(" ");
        }
        line.pop_back();
        rows.push_back(line);
    }
    return rows;
}

} // namespace simulation
