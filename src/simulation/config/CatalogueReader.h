#pragma once

#include "foundation/config/ConfigNode.h"
#include "simulation/config/AbilityDB.h"
#include "simulation/config/BubbleTypeDB.h"

namespace simulation {

/// Reads the list "sim.bubble_types".
BubbleTypeDB loadBubbleTypes(const zintar::config::ConfigNode& list);
/// Reads the list "sim.abilities".
AbilityDB loadAbilities(const zintar::config::ConfigNode& list, const BubbleTypeDB& types);

} // namespace simulation
