#pragma once

#include "models/ai/AIPlayer.h"
#include "models/sim_controllers/SimController.h"

#include <memory>

namespace models {

/// Lets an AI play a seat. It acts just before each tick, so that its input takes effect in that very tick.
class AIController : public SimController {
public:
    /// Without a player, `setPlayer` must follow before the board's first tick.
    explicit AIController(std::unique_ptr<AIPlayer> aiPlayer = nullptr);

    void setPlayer(std::unique_ptr<AIPlayer> aiPlayer);
    AIPlayer* aiPlayer() const { return _aiPlayer.get(); }

private:
    void onSetSim() override;
    void onPreSimUpdate(int /*soFarThisFrame*/) override { _aiPlayer->update(); }
    void onOffTick() override { _aiPlayer->update(); }
    void onSimReset(const simulation::Sim& board);

    std::unique_ptr<AIPlayer> _aiPlayer;
};

} // namespace models
