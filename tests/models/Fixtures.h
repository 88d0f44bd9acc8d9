/*
 * Gives the model tests a shared game configuration, a recorder of published topics and a reader
 * of a board's input history. The fixtures hand the configuration text to the world they build,
 * and many expected numbers in the tests are worked out from it, so a change here can break
 * assertions elsewhere. The recorder turns announcements into names that a test compares by order
 * or by count, while the reader picks one kind of event out of what a board has recorded.
 */
#pragma once

#include "app/Publisher.h"
#include "foundation/janitor/Janitor.h"
#include "simulation/Sim.h"

#include <algorithm>
#include <string>
#include <vector>

namespace models {

/// A short race and a small campaign, so that these tests do not depend on how the real ones are balanced.
inline constexpr const char* SMALL_GAME = R"({
    "network": {"latency": 3},
    "sim_ui": {"cannon": {"queue_fire_mode": true}},
    "user": {"profile": {"puzzle": {"start_coins": 100, "start_premium_coins": 5, "default_avatar": "edith"}}},
    "sim": {
        "send_bubbles": [{"id": 1, "pop_threshold": 3, "drop_threshold": 0, "send_min": 1, "send_max": 1,
                          "pop_multiplier": 1, "pop_divisor": 1, "drop_multiplier": 1, "drop_divisor": 1}],
        "levels": [
            {"id": 0, "total_rows": 30, "time_limit": 12, "send_bubbles": 1, "random_codes": ["R", "G", "B"],
             "cannon_types": [["R", 1], ["G", 1], ["B", 1]], "incoming_types": [["Y", 1]],
             "extra_per_10000": [{"code": "$", "probability": 1000, "replaces": ["R", "G", "B"]}],
             "map_segments": [[1, false, ["a a a b b b b c c c", "a a b b b b c c c"]]]},
            {"id": 7, "base": 0, "total_rows": 20},
        ],
    },
    "puzzle_mode": {
        "ability_sets": [
            {"id": 0, "title": 0, "currency": 0, "cost": 0, "abilities": [1, 4]},
            {"id": 1, "title": 0, "currency": 0, "cost": 50, "abilities": [2, 5]},
            {"id": 2, "title": 0, "currency": 1, "cost": 9, "abilities": [3, 6]},
        ],
        "bots": [{"id": "default_data", "characters": [
            {"character_items": 3, "name": 11003, "abilities": [9]},
            {"character_items": 4, "name": 11004, "abilities": [7]},
            {"character_items": 5, "name": 11005, "abilities": [8]},
        ]}],
        "mascots": [{"id": 51, "stars": 0}, {"id": 52, "stars": 5}, {"id": 53, "stars": 10}, {"id": 54, "stars": 20}],
        "default_ai_mascot": 61,
        "puzzles": [
            {"id": "normal", "puzzles": [
                {"id": 4, "level": 0, "ai_difficulty": [1500, 1000, 700, 400], "bonus_type": 0, "bonus": 70,
                 "character_items": 3, "character_name": 11012, "music": "tune", "dialogue_image": "",
                 "dialogue_comment": 0}]},
            {"id": "bonus", "puzzles": [
                {"id": 9, "level": 7, "ai_difficulty": [400], "bonus_type": 1, "bonus": 2, "character_items": 9,
                 "character_name": 11009, "music": "tune", "dialogue_image": "", "dialogue_comment": 0}]},
        ],
    },
})";

/// Notes, in order, the topics that it is asked to follow.
class TopicLog {
public:
    // The callback holds a copy of the name, since it outlives this call, and also `this`, so a
    // log has to stay at its address while it is subscribed.
    template <class T>
    void follow(const app::Topic<T>& topic, std::string name) {
        _janitor.subscribe(topic, [this, name] { heard.push_back(name); });
    }

    // The result is signed, so tests compare it with 1 and not 1U; a name that was not heard gives
    // 0.
    auto count(const std::string& name) const { return std::ranges::count(heard, name); }

    std::vector<std::string> heard;

private:
    // Declared after `heard`, so it is destroyed before the list that its callbacks write to.
    zintar::janitor::Janitor _janitor;
};

/// The events of one kind that have been pushed into a board.
template <class Event>
std::vector<Event> inputsOf(simulation::Sim& sim) {
    // The events are read from the frozen list, so freezing comes first; this changes the replay,
    // hence the non-const board.
    sim.replay().freeze();
    std::vector<Event> found;
    for (const simulation::InputEvent& event : sim.replay().frozenEvents()) {
        // get_if gives null for an event of another kind, and matches keep the order of the list.
        if (const auto* wanted = std::get_if<Event>(&event)) {
            found.push_back(*wanted);
        }
    }
    return found;
}

} // namespace models
