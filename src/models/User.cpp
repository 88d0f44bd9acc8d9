/*
 * Passes updates on to the profile and adds bought bundles to its inventory. No price is checked
 * or taken here.
 */
#include "models/User.h"

#include "models/ItemDatabase.h"
#include "models/StoreItem.h"
#include "models/user_profile/MultiplayerModule.h"
#include "models/user_profile/UserProfile.h"

namespace models {

void User::update(double deltaTime) {
    _profile.update(deltaTime);
}

void User::buyStoreItem(const StoreItem& storeItem, bool equipItems) {
    auto* module = _profile.findModule<MultiplayerModule>();
    if (!module) {
        return;
    }
    for (const Item* item : storeItem.items) {
        // Items already owned are not added twice.
        if (!module->inventory().hasItem(*item)) {
            module->addInventoryItem(*item);
        }
    }
    if (equipItems) {
        // Equips the whole bundle, including the items that were owned before.
        module->equipItemList(storeItem.items);
    }
}

} // namespace models
