/*
 * Fills a store item from its configuration entry, resolving item names to pointers that the item
 * database hands out.
 */
#include "models/StoreItem.h"

#include "models/ItemDatabase.h"

namespace models {

void StoreItem::readConfig(const zintar::config::ConfigNode& data, const ItemDatabase& itemDB) {
    id = data["id"].integer();
    type = data["type"].integer(0);
    expires = data["expires"].integer(0);
    // Reading again replaces the bundle instead of adding to it.
    items.clear();
    for (const std::string& name : data["items"].texts()) {
        if (const Item* item = itemDB.getItemByName(name)) {
            items.push_back(item);
        }
    }
}

} // namespace models
