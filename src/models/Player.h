#pragma once

#include "models/PlayerLoadout.h"
#include "simulation/Sim.h"

#include <string>

namespace models {

/// One participant of a race: a board with its set-up, a name, a look, and a rating for when an AI plays it.
class Player {
public:
    static constexpr int DEFAULT_RATING = 1700;
    static constexpr const char* DEFAULT_NAME = "Player";

    Player(int id, const simulation::SimConfig& simConfig, const ItemDatabase& itemDB);

    int id() const { return _id; }
    simulation::Sim& sim() { return _sim; }
    const simulation::Sim& sim() const { return _sim; }
    simulation::InitData& initData() { return _initData; }
    const simulation::InitData& initData() const { return _initData; }
    PlayerLoadout& loadout() { return _loadout; }
    const PlayerLoadout& loadout() const { return _loadout; }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int eloRating() const { return _eloRating; }
    void setEloRating(int rating) { _eloRating = rating; }

    /// Copies it in and publishes MODEL_PLAYER_CHANGED.
    void setLoadout(const PlayerLoadout& loadout);
    /// Starts the board afresh from `initData` and publishes MODEL_SIM_RESET.
    void resetSim();

private:
    int _id;
    simulation::Sim _sim;
    simulation::InitData _initData;
    PlayerLoadout _loadout;
    std::string _name = DEFAULT_NAME;
    int _eloRating = DEFAULT_RATING;
};

} // namespace models
