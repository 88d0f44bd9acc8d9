/*
 * Checks how the player's profile is saved, loaded and converted, down to the bytes in the store.
 * A stored file is a row of slots, each with a version for its name, a length and an enciphered
 * JSON text; the tests build such files, restart the models on them and read the modules, the
 * console and the notices. Changes made through the modules are written when a frame runs, at
 * forceSave() or at shutdown. Loading leaves a damaged or partly readable file untouched, and the
 * next save keeps a copy of it beside the new record.
 */
#include "app/Config.h"
#include "foundation/util/ByteBuffer.h"
#include "models/Fixtures.h"
#include "models/Models.h"
#include "models/user_profile/ProfileConversions.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "models/user_profile/SharedModule.h"
#include "support/host/Errors.h"
#include "support/models/ModelWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace models {
namespace {

using nlohmann::json;
using Kind = app::ProfileNotice::Kind;
using platform::Bytes;
using zintar::util::ByteBuffer;

class Profile : public testing::Test {
protected:
    Profile() {
        topics.follow(app::Publisher::MODEL_USER_PROFILE_CHANGED, "changed");
        janitor.subscribe(app::Publisher::MODEL_USER_PROFILE_NOTICE,
                          [this](const app::ProfileNotice& notice) { notices.push_back(notice); });
    }

    static PuzzleModeModule& puzzle() { return Models::puzzleModule(); }
    // Takes the key from the configuration, so that the tests can open what the game wrote and the
    // game can open what they write.
    static ProfileCipher cipher() { return ProfileCipher(app::Config::at("user.profile.cipher_key").text()); }

    // Builds a file with its slots in the given order: the slot's name, the 32-bit size of the
    // sealed bytes, then those bytes. Texts go in unchecked, so a test can also seal something
    // that is not JSON.
    static Bytes slots(const std::vector<std::pair<std::string, std::string>>& texts) {
        ByteBuffer file;
        for (const auto& [slot, text] : texts) {
            ByteBuffer record;
            // The text is framed as a string before it is enciphered, so its own length lies
            // inside the sealed bytes.
            record.writeString(text);
            const Bytes sealed = cipher().encipher(record.bytes());
            file.writeString(slot);
            file.write32(std::ssize(sealed));
            file.writeBytes(sealed);
        }
        return {file.bytes().begin(), file.bytes().end()};
    }

    // Takes bare JSON members without their braces. An empty text gives an empty module, and no
    // version is added unless the caller writes one.
    static std::string withPuzzle(const std::string& members) {
        return R"({"modules": {"puzzle": {)" + members + "}}}";
    }

    Bytes& stored() { return world.store().records[BaseProfile::STORE_NAME]; }

    // Shutting down comes first because it saves pending changes, which would otherwise overwrite
    // the planted file. The store is replaced whole, so copies set aside by an earlier case are
    // gone, and the console is cleared so that its lines stem from this load.
    void startWith(Bytes file) {
        Models::shutdown();
        world.store().records = {{BaseProfile::STORE_NAME, std::move(file)}};
        world.console().lines.clear();
        world.restart();
    }

    // Compares beginnings, because messages end in details such as a reason or the name of a copy.
    bool consoleSays(std::string_view prefix) {
        return std::ranges::any_of(world.console().lines, [&](const auto& line) { return line.starts_with(prefix); });
    }

    // Looks at the main record too, so it proves a copy only once a save has replaced that record.
    bool keepsACopyOf(const Bytes& file) {
        return std::ranges::any_of(world.store().records, [&](const auto& record) { return record.second == file; });
    }

    /// Saves twice and expects `file` kept beside the new record once, the player told of it as `kind`, and the console
    /// to say `what` "was set aside as" its name.
    void expectSetAsideOnSave(const Bytes& file, Kind kind, std::string_view what) {
        // Drops what was heard while loading, so that the notice checked below belongs to the
        // saves.
        notices.clear();
        Models::userProfile().forceSave();
        Models::userProfile().forceSave();
        EXPECT_TRUE(keepsACopyOf(file));
        // The new record and a single copy: the second save must not set the file aside again.
        EXPECT_EQ(world.store().records.size(), 2U);
        // Takes the last name in the store, which relies on the copy's name sorting after that of
        // the main record.
        const std::string backup = std::prev(world.store().records.end())->first;
        EXPECT_EQ(heard(), (std::vector<std::pair<Kind, std::string>>{{kind, backup}}));
        EXPECT_TRUE(consoleSays(std::string(what) + " was set aside as " + backup));
    }

    /// The kinds and places of the notices heard, and forgets them.
    std::vector<std::pair<Kind, std::string>> heard() {
        std::vector<std::pair<Kind, std::string>> kinds;
        // The exchange empties the member, so the next call returns later notices only. The
        // reasons are lost here; a test that needs one reads `notices` first.
        for (const app::ProfileNotice& notice : std::exchange(notices, {})) {
            kinds.emplace_back(notice.kind, notice.where);
        }
        return kinds;
    }

    support::ModelWorld world{SMALL_GAME};
    TopicLog topics;
    zintar::janitor::Janitor janitor;
    std::vector<app::ProfileNotice> notices;
};

TEST_F(Profile, AFrameOfChangesIsOneSaveAndSurvivesARestart) {
    // A frame without changes writes nothing.
    world.runTicks(1);
    EXPECT_EQ(world.store().writeCount, 0);

    Models::sharedModule().setMusicVolume(0);
    // Coins cannot go below zero: the record checked further down holds 0.
    puzzle().setCoins(-5);
    puzzle().setPremiumCoins(8);
    puzzle().setLastPuzzle("hard", 3);
    puzzle().setLastUsedMascot(52);
    puzzle().setLastUsedAbilitySet(2);
    puzzle().setPuzzleStars("hard", 3, 2);
    puzzle().setPuzzleStars("hard", 4, 0);
    puzzle().setAvatar("archie");
    puzzle().setUserHasRatedApp();
    // Ten changes precede these two frames, yet they make one write and one announcement.
    world.runTicks(2);
    EXPECT_EQ(world.store().writeCount, 1);
    EXPECT_EQ(topics.count("changed"), 1);

    world.restart();
    EXPECT_FALSE(consoleSays("Profile data loaded in part: ")) << "the game reads whole what it wrote";
    // The sum is 2 + 0. A puzzle finished with no stars is still recorded, so its id 4 is listed.
    EXPECT_EQ(puzzle().getPuzzleStarCount("hard"), 2);
    EXPECT_EQ(puzzle().getPuzzleStarIds("hard"), (std::vector{3, 4}));
    Models::userProfile().forceSave();
    EXPECT_EQ(topics.count("changed"), 1) << "a clean profile saves silently";

    // Reads the file back in the order in which slots() writes it. Nothing may remain afterwards,
    // so the game stores a single slot, named after its version.
    ByteBuffer file(stored());
    EXPECT_EQ(file.readString(), "5");
    ByteBuffer record(cipher().decipher(file.readBytes(file.readU32())));
    EXPECT_EQ(file.remaining(), 0U);
    EXPECT_EQ(json::parse(record.readString()), json::parse(R"({"version": 5, "modules": {
        "app": {"version": 1, "sound_volume": 1, "music_volume": 0},
        "puzzle": {"version": 4, "coins": 0, "premium_coins": 8, "last_used_mascot": 52, "last_used_ability_set": 2,
                   "last_puzzle_group": "hard", "last_puzzle": 3, "puzzle_stars": {"hard": {"3": 2, "4": 0}},
                   "avatar": "archie", "has_user_rated_app": true}}})"));

    // The reset has to reach the store as well: after a restart the coins are the 100 of
    // start_coins.
    Models::userProfile().resetProfile();
    world.restart();
    EXPECT_EQ(puzzle().coins(), 100);
    EXPECT_EQ(puzzle().getPuzzleStarCount("hard"), 0);
    EXPECT_TRUE(notices.empty()) << "all is well";
}

TEST_F(Profile, TheNewestUsableSlotIsRead) {
    const auto coins = [](int count) { return withPuzzle(R"("coins": )" + std::to_string(count)); };
    // The game writes version 5, so slot 6 is too new for it, and 4 is the newest of the others.
    // Their order in the file does not matter.
    startWith(slots({{"3", coins(3)}, {"6", coins(6)}, {"4", coins(4)}}));
    EXPECT_EQ(puzzle().coins(), 4);
    // Slot 2 is passed over although it is newer than 1.
    startWith(slots({{"2", coins(2)}, {"1", coins(1)}}));
    EXPECT_EQ(puzzle().coins(), 1);
    startWith(slots({{"5", "{"}, {"4", coins(4)}}));
    EXPECT_EQ(puzzle().coins(), 100) << "no older slot stands in for a broken one";
}

TEST_F(Profile, ARecordThatCannotBeUsedGivesTheDefaultsAndIsSetAside) {
    const Bytes good = slots({{"5", withPuzzle(R"("coins": 7)")}});
    // Four kinds of useless record: text that is not JSON, JSON that is not an object, a puzzle
    // module of version 1, and an empty file.
    std::vector<Bytes> files{slots({{"5", "not json"}}), slots({{"5", "[]"}}),
                             slots({{"5", withPuzzle(R"("version": 1, "coins": 7)")}}), Bytes()};
    // From the slot's length on: a slot whose name has changed is just another version's.
    for (std::size_t i = 3; i < good.size(); i += 7) {
        // Flips the lowest bit of one byte in a copy of the good file, then adds a second copy cut
        // off at that same byte. Steps of seven take samples along the whole file.
        files.emplace_back(good)[i] ^= 1;
        files.emplace_back(good.begin(), good.begin() + i);
    }
    for (const Bytes& file : files) {
        startWith(file);
        EXPECT_TRUE(consoleSays("Profile data failed to load: "));
        EXPECT_EQ(puzzle().coins(), 100);
        EXPECT_EQ(stored(), file) << "loading writes nothing";
        expectSetAsideOnSave(file, Kind::UnreadableSetAside, "Profile data that failed to load");
    }
}

TEST_F(Profile, ANewerGamesRecordIsSetAsideAndAnOlderOneIsReplaced) {
    // Slot 6 is newer than the game's 5 and has to survive beside the new record, with a notice.
    // Slot 4 was read, so the save replaces it without a word.
    for (const std::string slot : {"6", "4"}) {
        const Bytes file = slots({{slot, withPuzzle("")}});
        startWith(file);
        notices.clear();
        Models::userProfile().forceSave();
        EXPECT_EQ(keepsACopyOf(file), slot == "6");
        EXPECT_EQ(consoleSays("Profile data of a newer version was set aside as "), slot == "6");
        EXPECT_EQ(heard().size(), slot == "6" ? 1U : 0U);
    }
}

TEST_F(Profile, AFailedSaveKeepsTheOldRecordAndIsRepeatedAtShutdown) {
    Models::userProfile().forceSave();
    const Bytes old = stored();

    // From here the store refuses writes. The change stays in memory, and three frames make one
    // attempt and one line on the console.
    world.store().failWrites = true;
    puzzle().setCoins(999);
    world.runTicks(3);
    EXPECT_EQ(stored(), old);
    EXPECT_EQ(topics.count("changed"), 1);
    EXPECT_EQ(world.console().lines.size(), 1U) << "it is not tried every frame";
    EXPECT_TRUE(consoleSays("Could not save Shared Object!: "));

    world.store().failWrites = false;
    // The shutdown within the restart saves once more, now with success; otherwise the models
    // would come back with the default 100 coins.
    world.restart();
    EXPECT_EQ(puzzle().coins(), 999);
}

TEST_F(Profile, ThePlayerHearsOfTheFirstFailedSaveAndOfTheNextOneThatWorks) {
    const std::string where = BaseProfile::STORE_NAME;
    world.store().failWrites = true;
    // Every round changes the coins and so causes a save of its own, but the second failure in a
    // row is not told again.
    for (const int coins : {1, 2}) {
        puzzle().setCoins(coins);
        world.runTicks(1);
    }
    ASSERT_EQ(notices.size(), 1U);
    // Read before heard(), which empties the list.
    EXPECT_EQ(notices[0].reason, "No space left on device");
    EXPECT_EQ(heard(), (std::vector<std::pair<Kind, std::string>>{{Kind::SaveFailed, where}}));

    world.store().failWrites = false;
    // The first save that works is told, the second is not.
    for (const int coins : {3, 4}) {
        puzzle().setCoins(coins);
        world.runTicks(1);
    }
    EXPECT_EQ(heard(), (std::vector<std::pair<Kind, std::string>>{{Kind::SavedAgain, where}}));
}

TEST_F(Profile, ATextTooLongForItsFrameIsAFailedSave) {
    Models::userProfile().forceSave();
    const Bytes old = stored();
    // One character more than the 65535 that a 16-bit length can hold. The save has to fail as a
    // whole and leave the old record, not write a shortened text.
    puzzle().setAvatar(std::string(65536, 'a'));
    world.runTicks(1);
    EXPECT_EQ(stored(), old);
    EXPECT_TRUE(consoleSays("Could not save Shared Object!: "));
}

TEST_F(Profile, ARecordReadInPartKeepsWhatCouldBeReadAndIsSetAsideAndTold) {
    // Each case gives a record and the coins and avatar expected from it. A value of the wrong
    // type costs itself and not its neighbours: coins written as text fall back to the 100 of
    // SMALL_GAME, while the avatar beside them is kept. A module that is not an object falls back
    // to its defaults, here 100 and "edith". The last two are flat records of version 1, found in
    // slot 5, where the same holds.
    const struct {
        std::string record;
        int coins;
        std::string avatar;
    } cases[] = {
        {withPuzzle(R"("coins": "4321", "avatar": "archie")"), 100, "archie"},
        {withPuzzle(R"("coins": 12, "avatar": 12)"), 12, "edith"},
        {withPuzzle(R"("coins": 12, "puzzle_stars": {"normal": {"1": 3, "x": 3}})"), 12, "edith"},
        {withPuzzle(R"("coins": 12, "puzzle_stars": {"normal": {"1": 3}, "hard": 5})"), 12, "edith"},
        {withPuzzle(R"("coins": 12, "has_user_rated_app": 1)"), 12, "edith"},
        {R"({"modules": {"app": 3, "puzzle": {"coins": 12}}})", 12, "edith"},
        {R"({"modules": {"puzzle": "hello"}})", 100, "edith"},
        {R"({"modules": 7})", 100, "edith"},
        {R"({"version": 1, "sound_volume": 0, "coins": "12"})", 100, "edith"},
        {R"({"version": 1, "sound_volume": 0, "coins": 12, "puzzle_mode": 5})", 12, "edith"},
    };
    for (const auto& [record, coins, avatar] : cases) {
        SCOPED_TRACE(record);
        const Bytes file = slots({{"5", record}});
        startWith(file);
        EXPECT_TRUE(consoleSays("Profile data loaded in part: "));
        EXPECT_EQ(puzzle().coins(), coins);
        EXPECT_EQ(puzzle().avatar(), avatar);
        // Records that mention the group "normal" give puzzle 1 three stars, which must survive a
        // bad key or a bad group next to it.
        EXPECT_EQ(puzzle().getPuzzleStars("normal", 1), record.find("\"normal\"") == std::string::npos ? 0 : 3);
        expectSetAsideOnSave(file, Kind::PartlyReadSetAside, "Profile data that loaded in part");
        // The save has replaced the damaged file with what was read, so this load starts from a
        // whole record.
        world.restart();
        EXPECT_EQ(puzzle().coins(), coins) << "what could be read is saved again";
    }
}

TEST_F(Profile, NumbersAreReadTruncatedAndStopAtTheLimitsOfAnInteger) {
    // 3000000000 and 1e300 stop at 2147483647, and -3e9 at -2147483648. Fractions are cut towards
    // zero, so -5.9 gives -5 and 2.7 gives 2. A null text is read as empty and not as a value of
    // the wrong type.
    const std::string record = withPuzzle(R"("coins": 3000000000, "premium_coins": 1e300, "last_puzzle": -3e9,
        "last_used_mascot": -5.9, "puzzle_stars": {"normal": {"1": 2.7}}, "avatar": null, "last_puzzle_group": null)");
    startWith(slots({{"5", record}}));
    EXPECT_EQ(puzzle().coins(), INT32_MAX);
    EXPECT_EQ(puzzle().premiumCoins(), INT32_MAX);
    EXPECT_EQ(puzzle().lastPuzzle(), INT32_MIN);
    EXPECT_EQ(puzzle().lastUsedMascot(), -5);
    EXPECT_EQ(puzzle().getPuzzleStars("normal", 1), 2);
    EXPECT_EQ(puzzle().avatar(), "");
    EXPECT_TRUE(world.console().lines.empty()) << "every member was of its type";
    Models::userProfile().forceSave();
    EXPECT_TRUE(notices.empty());
    // No second record, so nothing was set aside: cut or limited numbers do not make a load
    // partial.
    EXPECT_EQ(world.store().records.size(), 1U);
}

TEST_F(Profile, TheFlatRecordOfTheFirstVersionIsConverted) {
    startWith(slots({{"1", R"({"version": 1, "sound_volume": 0, "music_volume": 0.5, "coins": 12, "premium_coins": 3,
        "loadout": {}, "inventory": [], "puzzle_mode": {"last_puzzle": 2, "last_used_ability_set": 1, "lives": 4,
        "last_used_mascot": 53, "puzzle_stars": {"1": 3, "2": 1}}})"}}));
    // The flat members are shared out between the two modules. Stars and last puzzle, which had no
    // group, go under "normal"; lives, loadout and inventory are dropped; the avatar, absent from
    // the old record, takes its default.
    EXPECT_EQ(Models::sharedModule().toJSON(), json::parse(R"({"sound_volume": 0, "music_volume": 0.5})"));
    EXPECT_EQ(puzzle().toJSON(), json::parse(R"({"coins": 12, "premium_coins": 3, "last_used_mascot": 53,
        "last_used_ability_set": 1, "last_puzzle_group": "normal", "last_puzzle": 2, "avatar": "edith",
        "puzzle_stars": {"normal": {"1": 3, "2": 1}}, "has_user_rated_app": false})"));

    // A flat record without its "puzzle_mode" part must still give up its coins.
    startWith(slots({{"1", R"({"version": 1, "sound_volume": 0, "coins": 12})"}}));
    EXPECT_EQ(puzzle().coins(), 12);
}

TEST_F(Profile, AModuleIsConvertedStepByStepOrNotAtAll) {
    // Starts two versions behind. The result is at version 4, has lost both members about lives
    // and keeps its coins.
    json data = json::parse(withPuzzle(R"("version": 2, "coins": 1, "lives": 3, "last_life_at": 9)"));
    ProfileConversions::updateProfile(Models::userProfile(), data);
    EXPECT_EQ(data, json::parse(withPuzzle(R"("version": 4, "coins": 1)")));
    EXPECT_TRUE(consoleSays("Convert profile"));

    // Version 5 lies above the module's 4, so there is no step to take and the conversion throws.
    data = json::parse(withPuzzle(R"("version": 5)"));
    EXPECT_EQ(support::errorOf([&] { ProfileConversions::updateProfile(Models::userProfile(), data); }),
              "Failed to update profile");
}

} // namespace
} // namespace models
