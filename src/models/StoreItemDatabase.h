#pragma once

#include "models/StoreItem.h"

#include <deque>
#include <unordered_map>

namespace models {

/// The catalogue of store items, over the catalogue of the items that they bundle.
class StoreItemDatabase {
public:
    explicit StoreItemDatabase(const ItemDatabase& itemDB) : _itemDB(itemDB) {}
    StoreItemDatabase(const StoreItemDatabase&) = delete;
    StoreItemDatabase& operator=(const StoreItemDatabase&) = delete;

    void readConfig(const zintar::config::ConfigNode& list);
    void addItem(StoreItem storeItem);
    void clear();

    /// Null for a miss. Of two with one id, the later is found.
    const StoreItem* getStoreItemById(int id) const;
    const std::deque<StoreItem>& storeItems() const { return _storeItems; }
    const ItemDatabase& itemDB() const { return _itemDB; }

private:
    const ItemDatabase& _itemDB;
    std::deque<StoreItem> _storeItems;
    std::unordered_map<int, const StoreItem*> _byId;
};

} // namespace models
