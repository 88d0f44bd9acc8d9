#pragma once

#include "models/sim_controllers/SimController.h"
#include "simulation/input_events/InputEvent.h"

#include <deque>
#include <functional>
#include <vector>

namespace models {

/// Drives a seat that another peer plays: the peer's input events arrive tick by tick, and each tick runs only once
/// its events are here.
class NetworkController : public SimController {
public:
    using Events = std::vector<simulation::InputEvent>;
    /// Answers whether a fire that the board refused may be dropped, rather than being a fault of the sender.
    using RefusalPolicy = std::function<bool()>;

    /// `maxWaitingTicks` bounds the ticks held ahead; no honest peer comes near it.
    NetworkController(int maxWaitingTicks, RefusalPolicy mayRefuseFire);

    /// Appends the events of the tick after the last one arrived. Raises "Oops Got:" tick " Wanted:" the expected
    /// one for any other tick. The ticks of a board whose game is over are dropped, as none of them can run.
    void pushTick(int tick, Events events);
    /// Arrived ticks not yet run.
    int maxSimulatableTicks() const { return static_cast<int>(_ticks.size()); }

private:
    void onPreSimUpdate(int soFarThisFrame) override;

    int _maxWaitingTicks;
    RefusalPolicy _mayRefuseFire;
    int _lastSimulatableTick = -1;
    std::deque<Events> _ticks;
};

} // namespace models
