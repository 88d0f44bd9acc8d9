/*
 * Shared helpers with which both emitters read their settings and scatter their particles' values.
 */
#include "controls/map/particles/EmitterParameters.h"

#include "platform/Host.h"

namespace controls::map::particles {

double parameter(const zintar::config::ConfigNode& set, const char* key, double fallback) {
    return set[key].number(fallback);
}

double vary(double base, double spread) {
    // A draw of 0.75 gives half the spread: 1 varied by 0.2 becomes 1.1.
    return base + (platform::random() * 2 - 1) * spread;
}

} // namespace controls::map::particles
