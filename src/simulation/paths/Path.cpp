/*
 * Moves or previews a path's clock, held at the end time that the subclass gives.
 */
#include "simulation/paths/Path.h"

#include <algorithm>

namespace simulation {

bool Path::advance(double delta) {
    _time = std::min(_time + delta, getEndTime());
    return _time >= getEndTime();
}

// Leaves the clock alone, unlike advance.
bool Path::peekAhead(SimVector& out, double delta) const {
    const double time = std::min(_time + delta, getEndTime());
    out = getPosAt(time);
    return time >= getEndTime();
}

} // namespace simulation
