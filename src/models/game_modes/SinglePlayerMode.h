#pragma once

#include "models/game_modes/GameMode.h"

namespace models {

/// A race on level 0 against strong rivals in random looks, with nothing at stake.
class SinglePlayerMode : public GameMode {
public:
    SinglePlayerMode(const ModeServices& services, int nPlayers);

private:
    void onInitializeGame() override;
};

} // namespace models
