#pragma once

#include "simulation/actions/ActionDef.h"

#include <algorithm>
#include <string>
#include <vector>

namespace simulation {

/// A bonus that a player wins by shooting through an ability spinner.
struct Ability {
    int id = -1;
    std::string name;
    /// The picture in the board's spinner.
    std::string image;
    /// The icon in the choice of ability sets.
    std::string imageSmall;
    /// The id of its localised name.
    int title = -1;
    std::vector<ActionDef> actions;

    bool queuesBubbles() const {
        return std::any_of(actions.begin(), actions.end(),
                           [](const ActionDef& action) { return std::holds_alternative<QueueBubblesAction>(action); });
    }
};

} // namespace simulation
