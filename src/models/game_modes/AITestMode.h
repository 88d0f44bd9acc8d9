#pragma once

#include "models/game_modes/GameMode.h"

namespace models {

/// One board, played by an AI, for watching it think.
class AITestMode : public GameMode {
public:
    explicit AITestMode(const ModeServices& services);

private:
    void onInitializeGame() override;
};

} // namespace models
