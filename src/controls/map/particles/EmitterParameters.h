#pragma once

#include "foundation/config/ConfigNode.h"

namespace controls::map::particles {

/// A value of an emitter's parameter set: a key that is present counts whatever its value, and only a missing one
/// takes the default.
double parameter(const zintar::config::ConfigNode& set, const char* key, double fallback);

/// `base` plus a uniform draw from [-spread, +spread).
double vary(double base, double spread);

} // namespace controls::map::particles
