/*
 * Checks the catalogues read from configuration and what is built on them: outfits, inventories,
 * names, purchases, puzzles and missions. The Wardrobe tests share a small item list, loaded
 * before the store that refers to it, and dress loadouts by item name. Loadouts and inventories
 * are stored as ids, so reading them back needs the catalogue to turn ids into items. The last two
 * tests parse short configurations of their own and look at duplicates, misses and absent keys.
 */
#include "app/Config.h"
#include "foundation/util/ByteBuffer.h"
#include "models/ItemDatabase.h"
#include "models/MissionDatabase.h"
#include "models/NameGenerator.h"
#include "models/PlayerLoadout.h"
#include "models/PuzzleDatabase.h"
#include "models/StoreItemDatabase.h"
#include "models/User.h"
#include "models/user_profile/MultiplayerModule.h"
#include "models/user_profile/UserProfile.h"
#include "support/host/Errors.h"
#include "support/models/ModelWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace models {
namespace {

using zintar::config::Config;

class Wardrobe : public testing::Test {
protected:
    Wardrobe() {
        // Items come first because the store's bundles name them, and a name not yet in the
        // catalogue would be passed over.
        items.readConfig(app::Config::at("items"));
        store.readConfig(app::Config::at("store"));
    }

    // Equips in the order given, which matters when two items share a slot. Each name must be in
    // the catalogue, as the lookup's result is dereferenced unchecked.
    PlayerLoadout wearing(const std::vector<std::string>& names) {
        PlayerLoadout loadout(items);
        for (const std::string& name : names) {
            loadout.equip(*items.getItemByName(name));
        }
        return loadout;
    }

    // Id 258 needs two bytes, which makes the byte order visible in the stored form. The rag's
    // override points to an id that does not exist, and a level of -1 keeps an item out of random
    // choice.
    support::ConfiguredHost host{R"({
        "store_base_arms": 1,
        "items": [
            {"id": 1, "name": "bare", "type": "arms"},
            {"id": 2, "name": "coat_sleeves", "type": "arms", "level": -1},
            {"id": 3, "name": "robe_sleeves", "type": "arms", "level": -1},
            {"id": 4, "name": "gloves", "type": "arms"},
            {"id": 5, "name": "vest", "type": "torso"},
            {"id": 6, "name": "coat", "type": "torso", "overrideType": "arms", "overrideValue": "2"},
            {"id": 7, "name": "robe", "type": "torso", "overrideType": "arms", "overrideValue": "3"},
            {"id": 8, "name": "rag", "type": "torso", "overrideType": "arms", "overrideValue": "99"},
            {"id": 258, "name": "gun", "type": "cannon", "level": -1},
            {"id": 10, "name": "boots", "type": "feet"},
        ],
        "store": [{"id": 1, "type": 0, "items": ["vest", "unheard_of", "gloves"]}],
        "random_names": [1, 2, 3, 4],
        "localization": {"test": [[1, "Ann"], [2, "Bob"], [3, "Cat"], [4, "Dan"]]},
    })"};
    ItemDatabase items;
    StoreItemDatabase store{items};
};

TEST_F(Wardrobe, ATorsoBringsItsOwnArmsInPlaceOfTheBaseArms) {
    // The override applies while the base arms, id 1, are worn, whichever of the two was put on
    // first. Gloves are not base arms and stay. Changing coat for vest brings the bare arms back,
    // so the override must not overwrite what the slot holds.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"bare", "coat"}, "coat_sleeves"},         {{"bare", "coat", "vest"}, "bare"},
        {{"bare", "coat", "robe"}, "robe_sleeves"}, {{"coat", "bare"}, "coat_sleeves"},
        {{"bare", "coat", "gloves"}, "gloves"},     {{"gloves", "coat", "vest"}, "gloves"},
        {{"bare", "coat", "rag"}, "bare"},          {{"bare", "boots"}, "bare"},
    };
    for (const auto& [putOn, arms] : cases) {
        EXPECT_EQ(wearing(putOn).arms()->name, arms) << testing::PrintToString(putOn);
    }
    EXPECT_EQ(wearing({"bare", "coat", "robe"}).torso()->name, "robe");
    // With no arms equipped there is nothing to replace, so the coat's sleeves do not appear.
    EXPECT_EQ(wearing({"coat"}).arms(), nullptr);
}

TEST_F(Wardrobe, StoredFormsHoldAnIdForEachSlotAndIgnoreTheArmsRule) {
    zintar::util::ByteBuffer bytes;
    wearing({"gun", "vest"}).serialize(bytes);
    // Seven slots of four bytes, high byte first: the cannon's 258 is 0, 0, 1, 2, the empty arms
    // slot is -1, and the torso is 5. The four slots after it are empty, which fills the 28 bytes
    // with 0xFF.
    std::vector<std::uint8_t> expected{0, 0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 5};
    expected.resize(28, 0xFF);
    EXPECT_EQ(bytes, zintar::util::ByteBuffer(expected));

    // Starts with gloves on to show that reading replaces the whole outfit and empties slots
    // stored as -1.
    PlayerLoadout loadout = wearing({"gloves"});
    EXPECT_TRUE(loadout.deserialize(bytes));
    EXPECT_EQ(loadout, wearing({"gun", "vest"}));

    // Arms stay at 1 despite the coat, since the stored form keeps what was equipped and not what
    // is shown. The unknown face 404 becomes -1, and so does the absent cannon, although a gun was
    // worn before.
    loadout.fromJSON({{"arms", 1}, {"torso", 6}, {"face", 404}});
    EXPECT_EQ(loadout.toJSON(), nlohmann::json::parse(R"({"cannon": -1, "arms": 1, "torso": 6, "face": -1,
                                                          "hair": -1, "mascot": -1, "accessories": -1})"));
}

TEST_F(Wardrobe, RandomChoicePassesOverNegativeLevels) {
    // Bare and gloves are the eligible arms, and 0.5 falls on the second of them.
    host.random().fixed = 0.5;
    EXPECT_EQ(items.random("arms")->name, "gloves");
    EXPECT_EQ(items.random("cannon"), nullptr);
}

TEST_F(Wardrobe, AnInventoryIsStoredAsIdsOfTheCatalogue) {
    ItemDatabase inventory;
    // The unknown id 404 is skipped, and the others keep their order.
    inventory.fromJSON(items, {5, 404, 4, 1});
    inventory.rmItem(*items.getItemById(4));
    EXPECT_EQ(inventory.toJSON(), nlohmann::json({5, 1}));
    EXPECT_EQ(inventory.getItemByName("gloves"), nullptr);

    const Item twin{.id = 5, .name = "twin"};
    inventory.addItem(twin);
    // The later item of the same id wins, and the lookup returns its very address: the inventory
    // holds no copy, so an added item must outlive it.
    EXPECT_EQ(inventory.getItemById(5), &twin);
}

TEST_F(Wardrobe, ANameFollowsFromTheSumOfTheItemIds) {
    // 16807 x 9 leaves 3 when divided by 4, and 16807 x 6 leaves 2.
    EXPECT_EQ(NameGenerator::generateNameFromLoadout(wearing({"gloves", "vest"})), "Dan");
    // The remainder counts from zero into random_names: 1 + 5 = 6 leaves 2, the third entry.
    EXPECT_EQ(NameGenerator::generateNameFromLoadout(wearing({"bare", "vest"})), "Cat");
}

// The least a profile module needs for a purchase: an inventory that starts empty and a loadout
// that equips items in the order of the list.
class Belongings : public MultiplayerModule {
public:
    explicit Belongings(const ItemDatabase& items) : MultiplayerModule(1), _loadout(items) {}

    const std::string& name() const override { return _name; }
    const PlayerLoadout& loadout() const override { return _loadout; }
    const ItemDatabase& inventory() const override { return _inventory; }
    void addInventoryItem(const Item& item) override { _inventory.addItem(item); }
    void equipItemList(std::span<const Item* const> items) override {
        std::ranges::for_each(items, [this](const Item* item) { _loadout.equip(*item); });
    }

private:
    std::string _name;
    PlayerLoadout _loadout;
    ItemDatabase _inventory;
};

TEST_F(Wardrobe, BuyingAddsEachKnownItemOnceAndNeedsTheModule) {
    UserProfile profile;
    User user(items, profile);
    const StoreItem& bundle = *store.getStoreItemById(1);
    // No module is present yet, so this purchase must pass without effect or failure.
    user.buyStoreItem(bundle, true);

    profile.addModule(MultiplayerModule::NAME, std::make_unique<Belongings>(items));
    const auto& belongings = profile.getModule<MultiplayerModule>();
    user.buyStoreItem(bundle);
    EXPECT_EQ(belongings.loadout(), wearing({}));
    // Buying again with the flag equips the bundle but adds no second copy, and the unknown name
    // in it is left out both times.
    user.buyStoreItem(bundle, true);
    EXPECT_EQ(belongings.inventory().toJSON(), nlohmann::json({5, 4}));
    EXPECT_EQ(belongings.loadout(), wearing({"vest", "gloves"}));
}

// Ends in a comma so that entries can be strung together; the configuration parser accepts the
// trailing one.
std::string puzzle(int id, int level) {
    return R"({"id": )" + std::to_string(id) + R"(, "level": )" + std::to_string(level) +
           R"(, "ai_difficulty": [10, 20], "bonus_type": 0, "bonus": 0, "character_name": 0, "character_items": 0,
                "dialogue_comment": 0, "dialogue_image": "", "music": ""},)";
}

TEST(PuzzleCatalogue, JoinsGroupsOfOneNameAndAnswersMissesQuietly) {
    const Config config(R"({"list": [{"id": "a", "puzzles": [)" + puzzle(1, 10) + puzzle(2, 20) +
                        R"(]}, {"id": "empty", "puzzles": []}, {"id": "a", "puzzles": [)" + puzzle(2, 30) + "]}]}");
    PuzzleDatabase puzzles;
    puzzles.readConfig(config.get("list"));

    EXPECT_EQ(puzzles.list("a").size(), 3U);
    EXPECT_EQ(puzzles.getPuzzleById("a", 2)->level, 30);
    // Id 2 occurs twice in the joined group: the lookup by id returns the later entry, of level
    // 30, while the index is that of the earlier one.
    EXPECT_EQ(puzzles.getPuzzleIndexByLevelId("a", 2), 1);
    EXPECT_EQ(puzzles.list("a")[0].aiDifficulty, (std::array{10, 20, 0, 0}));
    EXPECT_EQ(puzzles.getPuzzleById("a", 5), nullptr);
    // An unknown group gives 0, which is also the index of a first puzzle, so callers cannot
    // detect a miss from it.
    EXPECT_EQ(puzzles.getPuzzleIndexByLevelId("b", 2), 0);
    EXPECT_EQ(puzzles.getRandomPuzzle("empty"), nullptr);
}

TEST(MissionCatalogue, NamesAMissingKey) {
    const Config config(R"({"list": [{"id": "a", "missions": [{"image": "", "dialogue_image": "",
                                                               "dialogue_comment": 1}]}]})");
    // The mission lacks stars_to_proceed, and the error must contain that key so that a broken
    // configuration can be traced.
    const std::string error = support::errorOf([&] { MissionDatabase().readConfig(config.get("list")); });
    EXPECT_NE(error.find("stars_to_proceed"), std::string::npos) << error;
}

} // namespace
} // namespace models
