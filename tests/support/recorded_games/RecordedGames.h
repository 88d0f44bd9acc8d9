#pragma once

#include "sim_trace/Scenario.h"

namespace support {

/// Scripted games whose traces were computed apart from the simulation. Between them they have every game event.
inline constexpr const char* RECORDED_GAMES[] = {"classic", "specials_long", "specials_abilities", "cramped"};

sim_trace::Scenario recordedGame(const std::string& name);
std::string recordedTrace(const std::string& name);
/// One of the configurations that they are played on: "classic", "cramped" or "specials", which has every kind of
/// bubble, ability and level.
std::shared_ptr<const simulation::SimConfig> recordedConfig(const std::string& name);

} // namespace support
