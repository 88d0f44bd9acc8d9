/*
 * Decides whether two segments can be stacked by looking at the two lines that would meet.
 */
#include "simulation/config/MapSegment.h"

namespace simulation {

bool MapSegment::canAttachToTopOf(const MapSegment& bottom) const {
    const Line& upper = lines.back();
    const Line& lower = bottom.lines.front();
    if (upper.size() == lower.size()) {
        return false;
    }
    const Line& shorter = upper.size() < lower.size() ? upper : lower;
    const Line& longer = upper.size() < lower.size() ? lower : upper;
    for (std::size_t i = 0; i < shorter.size(); ++i) {
        // Cell i of the shorter line touches cells i and i + 1 of the longer one, and i + 1 is in
        // range because the longer line has at least one cell more.
        if (!shorter[i].empty() && !(longer[i].empty() && longer[i + 1].empty())) {
            return true;
        }
    }
    return false;
}

} // namespace simulation
