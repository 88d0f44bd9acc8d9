#pragma once

#include "foundation/config/ConfigNode.h"

#include <vector>

namespace models {

struct Item;
class ItemDatabase;

/// A bundle of items, such as the whole look of one character: an entry of the configuration list `store`.
struct StoreItem {
    static constexpr int INVALID_ITEM = -1;

    int id = INVALID_ITEM;
    int type = 0;
    int expires = 0;
    std::vector<const Item*> items;

    /// Skips item names that `itemDB` lacks.
    void readConfig(const zintar::config::ConfigNode& data, const ItemDatabase& itemDB);
};

} // namespace models
