/*
 * Stands in for the race screen, so that a component can be tested without a race. Atlases are
 * looked up in maps that a test can fill, added children are recorded and placed on a root node,
 * and makeRacer builds players whose items come from the database.
 */
#include "controls/game/FakeGameScreen.h"

#include "foundation/util/Error.h"
#include "models/ItemDatabase.h"
#include "models/Models.h"

namespace support {

FakeGameScreen::FakeGameScreen() = default;

FakeGameScreen::~FakeGameScreen() {
    root->dispose();
}

controls::AnimationComponent& FakeGameScreen::animationComponent() {
    // The return type is a reference and cannot be null, so a component that asks for this stops
    // with a clear error.
    throw zintar::util::Error("The fake race screen has no animation component");
}

FakeGameScreen::AtlasPtr FakeGameScreen::getLargeCharacterTextureAtlas(int playerId) const {
    const auto found = largeAtlases.find(playerId);
    // A player without an atlas gives null, not an error.
    return found == largeAtlases.end() ? nullptr : found->second;
}

FakeGameScreen::AtlasPtr FakeGameScreen::getSmallCharacterTextureAtlas(int playerId) const {
    const auto found = smallAtlases.find(playerId);
    return found == smallAtlases.end() ? nullptr : found->second;
}

void FakeGameScreen::addComponentChild(int zOrder, const scene::NodePtr& child) {
    // The order number is only recorded; the root receives children in the order of the calls.
    layered.emplace_back(zOrder, child);
    root->janitor().addChild(*root, child);
}

std::unique_ptr<models::Player> makeRacer(int id, const std::string& look, const std::string& cannon) {
    const models::ItemDatabase& items = models::Models::itemDB();
    auto player = std::make_unique<models::Player>(id, models::Models::simConfig(), items);
    // Cleared first, so the racer wears only what is equipped below.
    player->loadout().clear();
    for (const char* slot : {"face", "hair", "torso", "arms", "accessories"}) {
        // The look and slot form the item's name, as in "posy_face".
        const models::Item* item = items.getItemByName(look + "_" + std::string(slot));
        if (!item) {
            throw zintar::util::Error("No item " + look + "_" + std::string(slot));
        }
        player->loadout().equip(*item);
    }
    player->loadout().equip(*items.getItemByName(look == "archie" || look == "edith" ? "pip" : "tock"));
    if (!cannon.empty()) {
        player->loadout().equip(*items.getItemByName(cannon));
    }
    return player;
}

} // namespace support
