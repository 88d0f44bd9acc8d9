#pragma once

#include <string>

namespace simulation {
class Sim;
}

namespace sim_trace {

class Scenario;

/// One line that sums up a board's last tick: its changes, events, draws and a hash of the grid.
std::string describeTick(const simulation::Sim& sim);

/// Plays a scenario and answers a line for each tick in which something happened, and a closing one.
std::string trace(const Scenario& scenario);

} // namespace sim_trace
