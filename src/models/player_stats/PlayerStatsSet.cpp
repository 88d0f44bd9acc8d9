/*
 * Keeps the players' standings in step with their boards. A board change is counted into the
 * record with the same id, and once something that affects the ranking has happened, the ranking
 * is sorted and published. The ranking holds pointers into the records, so sorting reorders the
 * pointers while the records stay in place.
 */
#include "models/player_stats/PlayerStatsSet.h"

#include "models/Ids.h"
#include "simulation/Sim.h"

#include <algorithm>

namespace models {

using app::Publisher;
using simulation::Sim;

PlayerStatsSet::PlayerStatsSet(int count) {
    // Reserving the full count first keeps the pointers in the ranking valid; a vector that grew
    // during the loop would move its records.
    _playerStats.reserve(count);
    for (int seat = 0; seat < count; ++seat) {
        _ranking.push_back(&_playerStats.emplace_back(PID_FIRST + seat));
    }
    _janitor.subscribe(Publisher::MODEL_SIM_RESET, this, &PlayerStatsSet::onSimReset);
    _janitor.subscribe(Publisher::MODEL_SIM_CHANGED, this, &PlayerStatsSet::onSimChanged);
}

const PlayerStats* PlayerStatsSet::getPlayer(int id) const {
    const auto found = std::ranges::find(_playerStats, id, &PlayerStats::id);
    return found == _playerStats.end() ? nullptr : &*found;
}

int PlayerStatsSet::playerPosition(int id) const {
    // A miss yields the index one past the end, which the clamp turns into the last place: with 4
    // players, 4 becomes 3.
    const auto position = std::ranges::find(_ranking, id, &PlayerStats::id) - _ranking.begin();
    return static_cast<int>(std::min(position, std::ssize(_ranking) - 1));
}

int PlayerStatsSet::playerStars(int id) const {
    // Places 0, 1 and 2 earn 3, 2 and 1 stars; from place 3 on the result is held at 0.
    return std::max(0, MAX_STARS - playerPosition(id));
}

void PlayerStatsSet::reset() {
    // Each record is overwritten where it stands and keeps its id, so the ranking's pointers
    // survive and the sort falls back to id order.
    std::ranges::for_each(_playerStats, &PlayerStats::reset);
    sort();
}

void PlayerStatsSet::distributeRank() const {
    Publisher::send_p(Publisher::MODEL_GAME_STATS_CHANGED, _ranking);
}

void PlayerStatsSet::onSimReset(const Sim& sim) {
    if (sim.id() == PID_USER) {
        reset();
    }
}

void PlayerStatsSet::onSimChanged(const Sim& sim) {
    if ((sim.changedMask() & (Sim::NON_GRID_BUBBLE | Sim::GRID_CHANGED | Sim::GAME_STATE)) == 0) {
        return;
    }
    if (const auto stats = std::ranges::find(_playerStats, sim.id(), &PlayerStats::id); stats != _playerStats.end()) {
        countTick(*stats, sim);
    }
    if (_isDirty) {
        sort();
        distributeRank();
    }
}

void PlayerStatsSet::countTick(PlayerStats& stats, const Sim& sim) {
    using namespace simulation;
    for (const GameEvent& event : sim.gameEvents()) {
        if (const auto* popped = std::get_if<PoppedEvent>(&event)) {
            stats.poppedBubbles(popped->bubbles);
            _isDirty = true;
        } else if (const auto* dropped = std::get_if<DroppedEvent>(&event)) {
            stats.droppedBubbles(dropped->bubbles);
            _isDirty = true;
        } else if (std::holds_alternative<FiredEvent>(event)) {
            // A shot does not mark the standings as changed by itself, although its count takes
            // part in later sorts.
            stats.fired();
        } else if (std::holds_alternative<ShiftedEvent>(event) || std::holds_alternative<GameOverEvent>(event)) {
            _isDirty = true;
        }
    }
    if (const int score = sim.heightScore(); score != stats.currentScore()) {
        stats.setCurrentScore(score);
        _isDirty = true;
    }
}

void PlayerStatsSet::sort() {
    std::ranges::sort(_ranking, [](const PlayerStats* a, const PlayerStats* b) { return a->ranksBefore(*b); });
}

} // namespace models
