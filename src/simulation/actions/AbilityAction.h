#pragma once

#include "simulation/SimVector.h"
#include "simulation/actions/ActionDef.h"

#include <optional>

namespace simulation {

/// An action that has been triggered on a board and has not finished yet.
struct AbilityAction {
    const ActionDef* def = nullptr;
    /// Where the bubble was that set it off.
    std::optional<SimVector> source;
    int executions = 0;

    /// Null when the action is of another kind.
    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(def);
    }
};

} // namespace simulation
