/*
 * Keeps item pointers in the order they were added, with one index by id and one by name.
 * readConfig creates the items in `_owned` and then adds them, while fromJSON borrows them from
 * another set, which must therefore outlive this one. toJSON writes the ids that fromJSON later
 * resolves.
 */
#include "models/ItemDatabase.h"

#include "models/JsonValues.h"
#include "platform/Host.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace models {

void ItemDatabase::readConfig(const zintar::config::ConfigNode& list) {
    clear();
    for (const auto& data : list.items()) {
        // A std::list never moves its elements, so the pointers stored by addItem stay valid as
        // more items are read; a growing vector would leave them dangling.
        Item& item = _owned.emplace_back();
        item.readConfig(data);
        addItem(item);
    }
}

// Pointers handed out earlier to owned items dangle after this.
void ItemDatabase::clear() {
    _items.clear();
    _byId.clear();
    _byName.clear();
    _owned.clear();
}

void ItemDatabase::addItem(const Item& item) {
    _items.push_back(&item);
    _byId[item.id] = &item;
    _byName[item.name] = &item;
}

void ItemDatabase::rmItem(const Item& item) {
    // The match is by address, so an equal copy of an item is not found and removes nothing.
    const auto found = std::ranges::find(_items, &item);
    if (found == _items.end()) {
        return;
    }
    _items.erase(found);
    _byId.erase(item.id);
    _byName.erase(item.name);
}

const Item* ItemDatabase::getItemById(int id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

const Item* ItemDatabase::getItemByName(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const Item* ItemDatabase::random(std::string_view type) const {
    std::vector<const Item*> candidates;
    std::ranges::copy_if(_items, std::back_inserter(candidates),
                         [type](const Item* item) { return item->type == type && item->minLevel >= 0; });
    return candidates.empty() ? nullptr : candidates[platform::host().random().index(candidates.size())];
}

nlohmann::json ItemDatabase::toJSON() const {
    auto ids = nlohmann::json::array();
    for (const Item* item : _items) {
        ids.push_back(item->id);
    }
    return ids;
}

void ItemDatabase::fromJSON(const ItemDatabase& itemDB, const nlohmann::json& json) {
    // Runs before the lookups, so `itemDB` must not be this same set.
    clear();
    for (const auto& id : json) {
        // An entry that is no number is looked up as INVALID_ITEM, and so is skipped unless an
        // item has that id.
        if (const Item* item = itemDB.getItemById(asInteger(id).value_or(Item::INVALID_ITEM))) {
            addItem(*item);
        }
    }
}

} // namespace models
