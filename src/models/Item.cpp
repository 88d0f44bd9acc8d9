/*
 * Fills an item from its configuration entry and works out which override it applies.
 */
#include "models/Item.h"

#include <nlohmann/json.hpp>

namespace models {
namespace {

Item::Override readOverride(std::string_view name, std::string_view itemType) {
    if (name == "arms") {
        return Item::OVERRIDE_ARMS;
    }
    // A skin override counts only on arms: "skin" on any other type gives OVERRIDE_NONE, as does
    // an unknown name.
    return name == "skin" && itemType == "arms" ? Item::OVERRIDE_SKIN : Item::OVERRIDE_NONE;
}

} // namespace

void Item::readConfig(const zintar::config::ConfigNode& data) {
    // Without this, an item read a second time would keep store images or an override from the
    // first.
    clear();
    id = data["id"].integer();
    name = data["name"].text();
    type = data["type"].text();
    minLevel = data["level"].integer(0);
    costCoins = data["coins"].integer(0);
    costPremiumCoins = data["premium"].integer(0);
    costFBCredits = data["credits"].integer(0);
    statAttack = data["attack"].integer(0);
    statDefence = data["defence"].integer(0);
    statSpeed = data["speed"].integer(0);
    for (const auto& [key, value] : data["storeImage"].members()) {
        // The dump keeps JSON syntax, so a text value is stored with its quotes.
        storeImage[key] = value.json()->dump();
    }
    if (data.has("overrideType")) {
        // Depends on `type`, which must be read before this.
        overrideType = readOverride(data["overrideType"].text(), type);
        const auto value = data["overrideValue"];
        overrideValue = value.isNumber() ? std::to_string(value.integer()) : value.text("");
    }
}

} // namespace models
