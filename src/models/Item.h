#pragma once

#include "foundation/config/ConfigNode.h"

#include <map>
#include <string>

namespace models {

/// One thing that a character wears or brings along: an entry of the configuration list `items`.
struct Item {
    static constexpr int INVALID_ITEM = -1;

    enum Override { OVERRIDE_NONE = 0, OVERRIDE_SKIN = 1, OVERRIDE_ARMS = 2 };

    int id = INVALID_ITEM;
    /// Also the folder of the item's texture pages.
    std::string name;
    /// The loadout slot that the item goes into.
    std::string type;
    /// Below 0, the item is never chosen at random.
    int minLevel = 0;
    int costCoins = 0;
    int costPremiumCoins = 0;
    int costFBCredits = 0;
    int statAttack = 0;
    int statDefence = 0;
    int statSpeed = 0;
    /// Each member's value, as JSON text.
    std::map<std::string, std::string> storeImage;
    Override overrideType = OVERRIDE_NONE;
    /// For a torso that overrides the arms, the id of the arms worn with it, in decimal.
    std::string overrideValue;

    void readConfig(const zintar::config::ConfigNode& data);
    void clear() { *this = Item{}; }
};

} // namespace models
