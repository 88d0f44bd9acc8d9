#pragma once

#include "models/user_profile/ProfileModule.h"

#include <span>
#include <string>
#include <string_view>

namespace models {

struct Item;
class ItemDatabase;
class PlayerLoadout;

/// What races outside the campaign ask of the profile: the user's own name, look and belongings.
/// The puzzle game adds no such module; the user then races under a fixed name, in a random look.
class MultiplayerModule : public ProfileModule {
public:
    static constexpr std::string_view NAME = "multiplayer";

    using ProfileModule::ProfileModule;

    virtual const std::string& name() const = 0;
    virtual const PlayerLoadout& loadout() const = 0;
    virtual const ItemDatabase& inventory() const = 0;
    virtual void addInventoryItem(const Item& item) = 0;
    virtual void equipItemList(std::span<const Item* const> items) = 0;
};

} // namespace models
