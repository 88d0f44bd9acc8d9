/*
 * Turns a played scenario into text that can be compared between runs. trace builds a Sim, passes
 * a callback to Scenario::play and reads the Sim's change mask and events on each call to decide
 * whether describeTick adds a line. The grid enters only as a hash of its listed cells.
 */
#include "sim_trace/Trace.h"

#include "sim_trace/Scenario.h"

#include <fmt/core.h>

namespace sim_trace {

using namespace simulation;

namespace {

std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 0x811C9DC5;
    for (const char byte : text) {
        // The cast keeps a byte of 0x80 or more from widening to a negative number and flipping
        // the hash's upper bits.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x01000193;
    }
    return hash;
}

std::string listCells(const Grid& grid) {
    std::string cells;
    for (int row = 0; row < grid.height(); ++row) {
        for (const Bubble* bubble : grid.getRow(row)) {
            if (bubble != nullptr) {
                cells += fmt::format("{},{},{},{};", row, bubble->col(), bubble->id, bubble->type->code);
            }
        }
    }
    return cells;
}

std::string listEvents(const Sim& sim) {
    std::string names;
    for (const GameEvent& event : sim.gameEvents()) {
        names.append(names.empty() ? "" : ",").append(kindName(event));
    }
    return names.empty() ? "-" : names;
}

} // namespace

std::string describeTick(const Sim& sim) {
    return fmt::format("t={} m={} e={} g={} p={} h={:08x}\n", sim.currentTick(), sim.changedMask(), listEvents(sim),
                       sim.gameRandom().count(), sim.personalRandom().count(), fnv1a(listCells(sim.grid())));
}

std::string trace(const Scenario& scenario) {
    Sim sim(scenario.config(), scenario.id());
    std::string lines;
    scenario.play(sim, [&] {
        if (sim.changedMask() != 0 || !sim.gameEvents().empty()) {
            lines += describeTick(sim);
        }
    });
    // Added even when no tick gave a line, so the result is never empty; main.cpp searches for its
    // "end ".
    return lines + fmt::format("end t={} over={:d} position={} score={}\n", sim.currentTick(), sim.gameOver(),
                               sim.position(), sim.heightScore());
}

} // namespace sim_trace
