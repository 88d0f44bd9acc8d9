#pragma once

#include "models/game_modes/GameMode.h"

namespace models {

class NetworkSynchronizer;

/// A race of five seats over a match server, on level 0 with every ability. The server hands out the seats and the
/// seed; the user's look and name come from the profile, and the rivals' looks from the peers that drive them.
class NetworkMode : public GameMode {
public:
    /// `nPlayers` is the number of players to ask the server for.
    NetworkMode(const ModeServices& services, int nPlayers);

    NetworkSynchronizer& networkSynchronizer() const;

private:
    void onInitializeGame() override;
};

} // namespace models
