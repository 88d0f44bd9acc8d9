/*
 * Keeps the store items in list order, with an index by id that points into that same list.
 */
#include "models/StoreItemDatabase.h"

namespace models {

void StoreItemDatabase::readConfig(const zintar::config::ConfigNode& list) {
    clear();
    for (const auto& data : list.items()) {
        StoreItem storeItem;
        storeItem.readConfig(data, _itemDB);
        addItem(std::move(storeItem));
    }
}

void StoreItemDatabase::addItem(StoreItem storeItem) {
    // A deque leaves its elements in place when it grows at the end, so the pointers in the index
    // stay valid.
    const StoreItem& added = _storeItems.emplace_back(std::move(storeItem));
    _byId[added.id] = &added;
}

void StoreItemDatabase::clear() {
    _byId.clear();
    _storeItems.clear();
}

const StoreItem* StoreItemDatabase::getStoreItemById(int id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

} // namespace models
