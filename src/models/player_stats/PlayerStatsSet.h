#pragma once

#include "app/Publisher.h"
#include "foundation/janitor/Janitor.h"
#include "models/player_stats/PlayerStats.h"

#include <vector>

namespace models {

/// The standings. They follow every board on the bus, rank the players, and publish MODEL_GAME_STATS_CHANGED.
/// The reset of the user's board starts them afresh.
class PlayerStatsSet {
public:
    /// For first place; each place below it earns one less.
    static constexpr int MAX_STARS = 3;

    explicit PlayerStatsSet(int count);

    /// The leader first.
    const app::Standings& list() const { return _ranking; }
    /// Null for a miss.
    const PlayerStats* getPlayer(int id) const;
    /// 0 for the leader. An unknown id comes last.
    int playerPosition(int id) const;
    int playerStars(int id) const;
    /// The leader's id, or -1 when there are no players.
    int winner() const { return _ranking.empty() ? -1 : _ranking.front()->id(); }

    /// Publishes nothing.
    void reset();
    void distributeRank() const;

private:
    void onSimReset(const simulation::Sim& sim);
    void onSimChanged(const simulation::Sim& sim);
    void countTick(PlayerStats& stats, const simulation::Sim& sim);
    void sort();

    std::vector<PlayerStats> _playerStats;
    app::Standings _ranking;
    /// Set by the first change and never cleared, so that the screens of later races hear of every tick that matters.
    bool _isDirty = false;
    zintar::janitor::Janitor _janitor;
};

} // namespace models
