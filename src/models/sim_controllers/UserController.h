#pragma once

#include "models/sim_controllers/SimController.h"

#include <optional>

namespace models {

/// Turns the user's aim, fire and swap requests into input events. With `sim_ui.cannon.queue_fire_mode`, a shot waits
/// until the barrel has turned to where it was aimed.
class UserController : public SimController {
public:
    UserController();

private:
    void onSetSim() override;
    void onSimUpdate(int soFarThisFrame) override;

    void onSimReset(const simulation::Sim& board);
    void onSwap();
    void onFire();
    void onAim(double angle);
    void pushFire();
    void pushHeldAim();

    bool _queueFireMode;
    bool _fireQueued = false;
    std::optional<double> _heldAim;
};

} // namespace models
