#pragma once

#include "models/Item.h"

#include <nlohmann/json_fwd.hpp>

#include <list>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace models {

/// A set of items with lookups: the catalogue, which owns what it reads, or an inventory of the catalogue's items.
class ItemDatabase {
public:
    ItemDatabase() = default;
    ItemDatabase(const ItemDatabase&) = delete;
    ItemDatabase& operator=(const ItemDatabase&) = delete;

    void readConfig(const zintar::config::ConfigNode& list);
    void clear();

    /// The item must outlive this set.
    void addItem(const Item& item);
    void rmItem(const Item& item);

    const std::vector<const Item*>& items() const { return _items; }
    bool hasItem(const Item& item) const { return getItemById(item.id) == &item; }
    bool hasItemById(int id) const { return _byId.contains(id); }
    /// Null for a miss. Of two items with one id or name, the later is found.
    const Item* getItemById(int id) const;
    const Item* getItemByName(std::string_view name) const;
    /// Null when no item of the type may be chosen at random.
    const Item* random(std::string_view type) const;

    /// The list of the items' ids.
    nlohmann::json toJSON() const;
    /// Takes the listed items from `itemDB`, skipping ids that it lacks.
    void fromJSON(const ItemDatabase& itemDB, const nlohmann::json& json);

private:
    std::list<Item> _owned;
    std::vector<const Item*> _items;
    std::unordered_map<int, const Item*> _byId;
    std::map<std::string, const Item*, std::less<>> _byName;
};

} // namespace models
