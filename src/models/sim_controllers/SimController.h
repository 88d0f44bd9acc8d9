#pragma once

#include "foundation/janitor/Janitor.h"

namespace simulation {
class Sim;
}

namespace models {

/// Drives one seat: the only thing that steps its board, and the source of that board's input.
///
/// `soFarThisFrame` counts the ticks that this frame has run: before the coming one, or including the one just run.
class SimController {
public:
    virtual ~SimController() = default;

    void setSim(simulation::Sim& sim);

    void doPreSimUpdate(int soFarThisFrame);
    /// Steps the board and publishes MODEL_SIM_CHANGED, unless its game is over.
    void doSimUpdate(int soFarThisFrame);
    void doOffTick();

    /// While paused, the board stands still and no hook runs.
    bool paused() const { return _paused; }
    void setPaused(bool paused) { _paused = paused; }

protected:
    SimController() = default;

    virtual void onSetSim() {}
    virtual void onPreSimUpdate(int /*soFarThisFrame*/) {}
    virtual void onSimUpdate(int /*soFarThisFrame*/) {}
    virtual void onOffTick() {}

    /// Null until `setSim`.
    simulation::Sim* sim() const { return _sim; }
    zintar::janitor::Janitor& janitor() { return _janitor; }

private:
    simulation::Sim* _sim = nullptr;
    bool _paused = false;
    zintar::janitor::Janitor _janitor;
};

} // namespace models
