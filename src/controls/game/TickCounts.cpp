/*
 * Boils the events that a board's simulation holds down to two numbers: a sum over pops and drops,
 * and a maximum over deliveries.
 */
#include "controls/game/TickCounts.h"

#include "simulation/Sim.h"

#include <algorithm>

namespace controls {

TickCounts TickCounts::of(const simulation::Sim& sim) {
    TickCounts counts;
    for (const simulation::GameEvent& event : sim.gameEvents()) {
        if (const auto* popped = std::get_if<simulation::PoppedEvent>(&event)) {
            counts.cleared += static_cast<int>(popped->bubbles.size());
        } else if (const auto* dropped = std::get_if<simulation::DroppedEvent>(&event)) {
            counts.cleared += static_cast<int>(dropped->bubbles.size());
        } else if (const auto* received = std::get_if<simulation::BubblesReceivedEvent>(&event)) {
            // Deliveries of 3 and 5 give 5, not 8; without one it stays 0.
            counts.received = std::max(counts.received, static_cast<int>(received->bubbles.size()));
        }
    }
    return counts;
}

} // namespace controls
