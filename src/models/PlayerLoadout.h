#pragma once

#include "models/Item.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace zintar::util {
class ByteBuffer;
}

namespace models {

class ItemDatabase;

/// The items that make up one character on screen, one to each slot of `user.loadout_slots`. An empty slot is null.
class PlayerLoadout {
public:
    explicit PlayerLoadout(const ItemDatabase& itemDB);

    /// Puts the item into the slot of its type, if there is one. A torso that has arms of its own brings them along
    /// in place of the base arms, and takes them away with it.
    void equip(const Item& item);
    /// Equips a random item in every slot that has any to choose from.
    void randomize();
    void clear();

    bool isEquipped(const Item& item) const { return getItem(item.type) == &item; }
    const Item* getItem(std::string_view type) const;

    const Item* cannon() const { return getItem("cannon"); }
    const Item* arms() const { return getItem("arms"); }
    const Item* torso() const { return getItem("torso"); }
    const Item* face() const { return getItem("face"); }
    const Item* hair() const { return getItem("hair"); }
    const Item* mascot() const { return getItem("mascot"); }
    const Item* accessories() const { return getItem("accessories"); }

    bool operator==(const PlayerLoadout& rhs) const { return _slots == rhs._slots; }

    /// Both stored forms hold one item id to a slot, -1 for an empty one. Reading empties the slot of an unknown id.
    nlohmann::json toJSON() const;
    void fromJSON(const nlohmann::json& json);
    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);

private:
    struct Slot {
        std::string name;
        const Item* item = nullptr;

        int itemId() const { return item ? item->id : Item::INVALID_ITEM; }
        bool operator==(const Slot&) const = default;
    };

    void put(const Item& item);
    void putArms(int id);
    void changeArmsFor(const Item& newTorso);
    bool wearsArms(int id) const { return arms() && arms()->id == id; }

    const ItemDatabase* _itemDB;
    int _baseArmsId;
    std::vector<Slot> _slots;
};

} // namespace models
