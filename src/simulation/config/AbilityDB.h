#pragma once

#include "simulation/config/Ability.h"

#include <map>

namespace simulation {

/// Owns the abilities and finds them by id.
class AbilityDB {
public:
    /// Null for an id that no ability has.
    const Ability* getAbility(int id) const {
        const auto found = _abilities.find(id);
        return found == _abilities.end() ? nullptr : &found->second;
    }

    /// Replaces an earlier ability of the same id.
    void addAbility(const Ability& ability) { _abilities[ability.id] = ability; }

private:
    std::map<int, Ability> _abilities;
};

} // namespace simulation
