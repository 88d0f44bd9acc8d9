#pragma once

#include "foundation/config/ConfigNode.h"
#include "models/Ids.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace models {

enum Currency { CURRENCY_COINS = 0, CURRENCY_GEMS = 1 };

/// The abilities that can be hired for one race.
struct AbilitySet {
    /// Equal to the set's position in the list.
    int id = 0;
    /// A text id.
    int title = 0;
    /// A `Currency`; a set priced in anything else is free.
    int currency = CURRENCY_COINS;
    int cost = 0;
    std::vector<int> abilities;
};

/// A character who can take a rival's seat.
struct Bot {
    /// The store item of the look.
    int characterItems = 0;
    /// A text id.
    int name = 0;
    std::vector<int> abilities;
};

/// What the configuration group `puzzle_mode` says about setting a race up.
class PuzzleRules {
public:
    explicit PuzzleRules(const zintar::config::ConfigNode& config);

    /// Never empty.
    const std::vector<AbilitySet>& abilitySets() const { return _abilitySets; }
    /// Null for a miss.
    const AbilitySet* findAbilitySet(int id) const;
    /// The group's own, or else those of "default_data".
    std::vector<Bot> botsOf(std::string_view group) const;
    /// The item ids of the next mascots that a user with so many stars has yet to free.
    std::array<int, OPPONENT_COUNT> rivalMascots(int stars) const;
    /// The store item of the avatar, or of the first one when there is none of that name.
    int avatarLook(std::string_view name) const;

private:
    struct Mascot {
        int id;
        int stars;
    };

    struct Avatar {
        std::string name;
        int characterItems;
    };

    std::vector<AbilitySet> _abilitySets;
    std::map<std::string, std::vector<Bot>, std::less<>> _bots;
    std::vector<Mascot> _mascots;
    std::vector<Avatar> _avatars;
    int _defaultAIMascot;
};

} // namespace models
