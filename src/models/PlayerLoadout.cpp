/*
 * Keeps one item pointer for each configured slot and ties the arms to the torso. Live changes go
 * through `equip`, which applies the arms rules, while the stored forms fill the slots directly
 * and so restore exactly what was worn.
 */
#include "models/PlayerLoadout.h"

#include "app/Config.h"
#include "foundation/util/ByteBuffer.h"
#include "models/ItemDatabase.h"
#include "models/JsonValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace models {
namespace {

/// The id of the arms that come with a torso, if any do.
std::optional<int> ownArmsOf(const Item* torso) {
    if (!torso || torso->overrideType != Item::OVERRIDE_ARMS) {
        return std::nullopt;
    }
    // A value that is no number still counts as arms of the torso's own; `putArms` then falls back
    // to the base arms if the database lacks that id.
    return parseInteger(torso->overrideValue).value_or(Item::INVALID_ITEM);
}

} // namespace

PlayerLoadout::PlayerLoadout(const ItemDatabase& itemDB)
    : _itemDB(&itemDB), _baseArmsId(app::Config::at("store_base_arms").integer()) {
    for (std::string& name : app::Config::at("user.loadout_slots").required().texts()) {
        _slots.push_back({std::move(name)});
    }
}

void PlayerLoadout::equip(const Item& item) {
    if (item.type == "torso") {
        // Must run before the new torso is put on, because it reads the old one from its slot.
        changeArmsFor(item);
    }
    // Base arms give way to the torso's own: if those are 12 and the base arms are 3, equipping 3
    // puts on 12.
    if (const auto ownArms = ownArmsOf(torso()); ownArms && item.id == _baseArmsId) {
        putArms(*ownArms);
    } else {
        put(item);
    }
}

void PlayerLoadout::randomize() {
    for (const Slot& slot : _slots) {
        if (const Item* item = _itemDB->random(slot.name)) {
            equip(*item);
        }
    }
}

void PlayerLoadout::clear() {
    for (Slot& slot : _slots) {
        slot.item = nullptr;
    }
}

const Item* PlayerLoadout::getItem(std::string_view type) const {
    const auto slot = std::ranges::find(_slots, type, &Slot::name);
    return slot == _slots.end() ? nullptr : slot->item;
}

nlohmann::json PlayerLoadout::toJSON() const {
    auto json = nlohmann::json::object();
    for (const Slot& slot : _slots) {
        json[slot.name] = slot.itemId();
    }
    return json;
}

void PlayerLoadout::fromJSON(const nlohmann::json& json) {
    for (Slot& slot : _slots) {
        // Set afresh for each slot, so that no id carries over from the slot before.
        int id = Item::INVALID_ITEM;
        readMember(json, slot.name, id);
        slot.item = _itemDB->getItemById(id);
    }
}

void PlayerLoadout::serialize(zintar::util::ByteBuffer& bytes) const {
    // No slot names are written, so the reader needs the same slots in the same order.
    for (const Slot& slot : _slots) {
        bytes.write32(slot.itemId());
    }
}

bool PlayerLoadout::deserialize(zintar::util::ByteBuffer& bytes) {
    for (Slot& slot : _slots) {
        slot.item = _itemDB->getItemById(bytes.readI32());
    }
    return true;
}

void PlayerLoadout::put(const Item& item) {
    if (const auto slot = std::ranges::find(_slots, item.type, &Slot::name); slot != _slots.end()) {
        // Only the address is kept, so the item must outlive the loadout.
        slot->item = &item;
    }
}

void PlayerLoadout::putArms(int id) {
    if (const Item* item = _itemDB->getItemById(_itemDB->hasItemById(id) ? id : _baseArmsId)) {
        put(*item);
    }
}

// Arms that were chosen for their own sake stay on, whatever the torso.
void PlayerLoadout::changeArmsFor(const Item& newTorso) {
    const auto oldArms = ownArmsOf(torso());
    // Worn arms are swapped only if they came with the old torso or are the base arms. An empty
    // arms slot matches neither and stays empty.
    if ((oldArms && wearsArms(*oldArms)) || wearsArms(_baseArmsId)) {
        putArms(ownArmsOf(&newTorso).value_or(_baseArmsId));
    }
}

} // namespace models
