/*
 * Checks the whole shipped configuration against the baked assets, the texts and itself: files
 * exist, pictures fit a texture, ids and names lead to entries, ratings and sizes stay within
 * bounds, and the font can draw each text. Two helpers carry much of it: `walk` visits the single
 * values of a tree so that a test can pick them by path, and `byId` turns a list into an index for
 * looking up references. Since a search that finds nothing would pass unnoticed, several tests
 * also count what they met and demand a minimum.
 */
#include "content/ShippedConfig.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

using support::expectText;
using zintar::config::ConfigNode;

/// The most stars that the normal group holds.
constexpr int GROUP_STARS = 105;
/// From this speed variance up, a rival's turn of the cannon may never end.
constexpr double SETTLING_VARIANCE = 0.618;
/// The abilities that the tutorial shows by number.
constexpr int TUTORIAL_ABILITIES = 8;

/// The shipped configuration and texts, beside the assets that the baker made.
struct ShippedContent : support::ShippedConfig {
    /// Calls `visit` for every value under `node` that is not a list or an object, with the object that holds it.
    static void walk(const ConfigNode& node, const std::function<void(const ConfigNode&, const ConfigNode&)>& visit,
                     const ConfigNode& holder = {}) {
        // An object becomes the holder of what lies beneath it, while a list hands on the holder
        // it was given. For {"a": [1, 2]} both numbers are visited with the outer object as their
        // holder.
        if (node.isObject()) {
            for (const auto& [key, child] : node.members()) {
                walk(child, visit, node);
            }
        } else if (node.isList()) {
            for (const ConfigNode& child : node.items()) {
                walk(child, visit, holder);
            }
        } else {
            visit(node, holder);
        }
    }

    static std::map<int, ConfigNode> byId(std::string_view key) {
        std::map<int, ConfigNode> entries;
        for (const ConfigNode& entry : app::Config::at(key).items()) {
            // emplace refuses an id that is already there, so the first entry stays in the map and
            // the failure names the later one. The test still goes on with the rest.
            EXPECT_TRUE(entries.emplace(entry["id"].integer(), entry).second) << key << " repeats " << entry.path();
        }
        return entries;
    }
};

TEST_F(ShippedContent, EveryFileThatTheConfigurationNamesIsBaked) {
    ASSERT_TRUE(std::filesystem::is_directory(baked("assets"))) << "The assets are baked with the build";
    int files = 0;
    walk(app::Config::data(), [&](const ConfigNode& value, const ConfigNode&) {
        // A path that ends in "_prefix" holds only the beginning of several file names, so no file
        // of that name is expected; such series are checked in the second loop.
        if (value.isText() && value.text().starts_with("assets/") && !value.path().ends_with("_prefix")) {
            ++files;
            EXPECT_TRUE(std::filesystem::exists(baked(value.text()))) << value.path() << ": " << value.text();
        }
    });
    // Guards against a walk that matches nothing, which would pass without having checked a file.
    EXPECT_GT(files, 20);
    // A series of sounds is named by its prefix and its count.
    for (const auto& [key, value] : app::Config::at("sounds").members()) {
        if (key.ends_with("_prefix")) {
            // The key "cheer_prefix" gives the base "cheer", whose number of files is then read
            // from "cheer_count".
            const std::string base = key.substr(0, key.size() - std::string_view("_prefix").size());
            // The crowd's count is one more than its cheers.
            const int count = app::Config::at("sounds")[base + "_count"].integer() - (base == "cheer" ? 1 : 0);
            EXPECT_GE(count, 1) << key;
            // The files are numbered from 1. A count of 3 asks for the prefix followed by 1.mp3,
            // 2.mp3 and 3.mp3; for the cheers the same count asks for the first two only.
            for (int k = 1; k <= count; ++k) {
                const std::string uri = value.text() + std::to_string(k) + ".mp3";
                EXPECT_TRUE(std::filesystem::exists(baked(uri))) << key << ": " << uri;
            }
        }
    }
}

TEST_F(ShippedContent, EveryBakedPictureFitsTheSmallestTextureOfTheDriversThatTheGameTakes) {
    constexpr std::uint32_t SMALLEST_LARGEST_TEXTURE = 2048;
    int pictures = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(baked("assets"))) {
        if (file.path().extension() != ".png") {
            continue;
        }
        ++pictures;
        // The width and the height are the first fields of the header, big-endian after the signature.
        std::ifstream in(file.path(), std::ios::binary);
        // A PNG begins with 8 bytes of signature, then 4 of length and 4 of type for the header
        // chunk. The width therefore starts at byte 16 and the height at byte 20, and 24 bytes are
        // enough for both.
        std::array<unsigned char, 24> head{};
        in.read(reinterpret_cast<char*>(head.data()), head.size());
        const auto field = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t i = at; i < at + 4; ++i) {
                // The shift binds before the or, so each byte moves the earlier ones up and takes
                // the lowest place: 00 00 08 00 becomes 8 and then 2048, the largest side allowed.
                value = value << 8 | head[i];
            }
            return value;
        };
        // A file shorter than 24 bytes leaves the stream failed. The check has to come before the
        // sizes are used, as the rest of the array would still hold zeros and pass as a small
        // picture.
        ASSERT_TRUE(in) << file.path();
        EXPECT_LE(std::max(field(16), field(20)), SMALLEST_LARGEST_TEXTURE)
            << file.path().lexically_relative(baked("assets")) << " is " << field(16) << " x " << field(20);
    }
    EXPECT_GT(pictures, 50);
}

TEST_F(ShippedContent, EveryLookAndItemThatARaceNamesExists) {
    const auto items = byId("items");
    // Looks refer to their items by name and mascots by id, so the same items are indexed both
    // ways, and a name has to be as unique as an id.
    std::map<std::string, ConfigNode> itemsByName;
    for (const auto& [id, item] : items) {
        EXPECT_NE(id, -1) << item.path();
        EXPECT_TRUE(itemsByName.emplace(item["name"].text(), item).second) << "a second " << item["name"].text();
        // Every piece that is worn has its own page; cannons are drawn with the board.
        if (item["type"].text() != "cannon") {
            EXPECT_TRUE(std::filesystem::is_directory(baked("assets/texture_pages/items/" + item["name"].text())))
                << item["name"].text();
        }
    }
    const auto looks = byId("store");
    for (const auto& [id, look] : looks) {
        for (const std::string& name : look["items"].texts()) {
            EXPECT_TRUE(itemsByName.contains(name)) << look.path() << " wears " << name;
        }
    }
    const auto expectMascot = [&](int id, const std::string& where) {
        // The assertion leaves only this lambda, so the test goes on with the next mascot. It also
        // keeps at() from throwing on an id that is not there.
        ASSERT_TRUE(items.contains(id)) << where << " names item " << id;
        EXPECT_EQ(items.at(id)["type"].text(), "mascot") << where;
    };

    const auto abilities = byId("sim.abilities");
    for (int id = 1; id <= TUTORIAL_ABILITIES; ++id) {
        EXPECT_TRUE(abilities.contains(id)) << "the tutorial's ability " << id;
    }
    const ConfigNode mode = app::Config::at("puzzle_mode");
    for (const ConfigNode& bots : mode["bots"].items()) {
        for (const ConfigNode& bot : bots["characters"].items()) {
            EXPECT_TRUE(looks.contains(bot["character_items"].integer())) << bot.path();
            expectText(bot["name"].integer(), bot.path());
            for (const int id : bot["abilities"].integers()) {
                EXPECT_TRUE(abilities.contains(id)) << bot.path() << " uses ability " << id;
            }
        }
    }
    for (const char* group : {"normal", "hard", "bonus"}) {
        for (const ConfigNode& puzzle : puzzles(group)) {
            EXPECT_TRUE(looks.contains(puzzle["character_items"].integer())) << puzzle.path();
            // A puzzle may leave out its character's name; only one that is given must have a
            // text.
            if (puzzle.has("character_name")) {
                expectText(puzzle["character_name"].integer(), puzzle.path());
            }
        }
    }
    for (const int id : app::Config::at("random_names").required().integers()) {
        expectText(id, "random_names");
    }
    expectText(11000, "the user's own name");

    for (const ConfigNode& avatar : mode["avatars"].items()) {
        EXPECT_TRUE(looks.contains(avatar["character_items"].integer())) << avatar.path();
    }
    // Starting below zero lets the first mascot ask for 0 stars and still count as more than the
    // last.
    int stars = -1;
    for (const ConfigNode& mascot : mode["mascots"].items()) {
        expectMascot(mascot["id"].integer(), mascot.path());
        // Each one is earned by more stars than the last, and the campaign holds enough of them.
        EXPECT_GT(mascot["stars"].integer(), stars) << mascot.path();
        stars = mascot["stars"].integer();
    }
    // The stars rise strictly from mascot to mascot, so the last value is also the highest and one
    // comparison covers the list.
    EXPECT_LE(stars, GROUP_STARS);
    expectMascot(mode["default_ai_mascot"].integer(), "default_ai_mascot");
}

TEST_F(ShippedContent, EveryRivalIsRatedWithinTheTableAndAimsLikeAPerson) {
    const ConfigNode tunings = app::Config::at("ai.tuning").required();
    // The highest rating of all the tuning blocks together. It has to be complete before the
    // puzzles are compared with it, so their loop comes after this one.
    int topRating = 0;
    for (const auto& [name, block] : tunings.members()) {
        SCOPED_TRACE(name);
        ASSERT_GT(block["ratings"].size(), 0);
        for (const ConfigNode& pair : block["ratings"].items()) {
            EXPECT_GT(pair.at(0).number(), 0);
            EXPECT_GT(pair.at(1).integer(), 0);
            topRating = std::max(topRating, pair.at(1).integer());
        }
        for (const char* key : {"prediction_ticks", "predictions_per_tick", "shot_memory"}) {
            EXPECT_GE(block[key].integer(), 1) << key;
        }
        EXPECT_LT(block["min_angle"].number(), block["max_angle"].number());
        EXPECT_GT(block["task_time_sim_tick"].number(), 0);
        EXPECT_GT(block["task_time_off_tick"].number(), 0);
    }
    // Above the table's top a rival plays at its very best, which no puzzle means to ask for.
    for (const char* group : {"normal", "hard", "bonus"}) {
        for (const ConfigNode& puzzle : puzzles(group)) {
            // Each puzzle gives exactly four ratings, and each of them must lie from 1 to the top
            // of the table.
            const std::vector<int> ratings = puzzle["ai_difficulty"].integers();
            EXPECT_EQ(ratings.size(), 4) << puzzle.path();
            for (const int rating : ratings) {
                EXPECT_GT(rating, 0) << puzzle.path();
                EXPECT_LE(rating, topRating) << puzzle.path();
            }
        }
    }

    const ConfigNode aimer = app::Config::at("ai.aimer").required();
    const ConfigNode skill = aimer["skill"].required();
    EXPECT_GE(skill["max_aim_segments"].integer(), 1);
    EXPECT_GT(skill["min_speed"].number(), 0);
    EXPECT_GT(skill["max_speed"].number(), skill["min_speed"].number());
    EXPECT_GE(skill["speed_variance"].number(), 0);
    // The bound itself is excluded: the variance must stay below 0.618, and 0 is allowed.
    EXPECT_LT(skill["speed_variance"].number(), SETTLING_VARIANCE);
    EXPECT_GT(aimer["aim_ease_divisor"].number(), 0);
}

TEST_F(ShippedContent, TheBoardFitsTheRaceScreenAndItsEffectsCanPlay) {
    const ConfigNode sim = app::Config::at("sim");
    const ConfigNode screen = app::Config::at("sim_ui");
    const double radius = sim["bubbles.radius"].number();
    // Across, a column takes a bubble's diameter. With 10 columns and a radius of 16, for example,
    // the bubbles take 320 points and leave at most 50 for the margin.
    EXPECT_LE(sim["cols"].integer() * 2 * radius + screen["layout.large_sim_margin"].number(), 370);
    EXPECT_LE(sim["height"].number(), 561);
    EXPECT_GT(sim["max_rows"].integer(), 12);
    EXPECT_EQ(sim["start_rows"].integer(), sim["min_rows"].integer());
    EXPECT_LT(sim["height"].number() + screen["input_height_addition"].number(), 585);
    EXPECT_GT(app::Config::at("sim_ui.animation.shift.time_per_row").number(), 0);
    EXPECT_TRUE(screen["cannon.queue_fire_mode"].boolean(false)) << "a shot waits for the barrel to turn";

    // Every visual and trail that a bubble names has its effect, and every effect draws something.
    std::set<std::string> variations;
    // Both sets are filled by the walk over the whole configuration and read by the second walk
    // over `sim`. Joined into one walk, a bubble met before its effect would fail.
    std::set<std::string> trails;
    int textures = 0;
    walk(app::Config::data(), [&](const ConfigNode& value, const ConfigNode& holder) {
        const std::string& path = value.path();
        // The effects are recognised by their place in the tree: a member called name somewhere
        // below an entry of a `variations` list. Renaming that list would leave the set empty and
        // fail each visual below.
        if (path.find(".variations[") != std::string::npos && path.ends_with(".name")) {
            variations.insert(value.text());
        }
        if (path.find(".bubble_trail.particles[") != std::string::npos && path.ends_with(".name")) {
            trails.insert(value.text());
            // The holder is the object that carries the name, so its own list of textures is the
            // one that must not be empty.
            EXPECT_GT(holder["textures"].size(), 0) << path;
        }
        // The board's effects pick from their own list of textures; the map's draw from one strip.
        if (path.starts_with("sim_ui.") && path.ends_with(".particles_per_burst")) {
            ++textures;
            EXPECT_GT(holder["textures"].size(), 0) << path;
        }
        if (path.ends_with("bubble_trail.interval") || path.ends_with(".frame_time")) {
            EXPECT_GT(value.number(), 0) << path;
        }
        if (path.ends_with(".max_unique")) {
            EXPECT_GE(value.integer(), 1) << path;
        }
    });
    EXPECT_GT(textures, 0);
    int named = 0;
    walk(sim, [&](const ConfigNode& value, const ConfigNode&) {
        if (value.path().ends_with(".explosion_visual")) {
            // Counted so that the test cannot pass when no bubble names a visual at all.
            ++named;
            EXPECT_TRUE(variations.contains(value.text())) << value.path() << ": " << value.text();
        }
        if (value.path().ends_with(".trail")) {
            EXPECT_TRUE(trails.contains(value.text())) << value.path() << ": " << value.text();
        }
    });
    EXPECT_GT(named, 0);
}

TEST_F(ShippedContent, EveryTextIdIsUniqueAndEveryNamedTextExists) {
    // One set serves all the tables, so an id may not appear twice even in two different files.
    std::set<int> ids;
    for (const auto& [file, texts] : app::Config::at("localization").members()) {
        for (const ConfigNode& entry : texts.items()) {
            EXPECT_TRUE(ids.insert(entry.at(0).integer()).second) << file << " repeats " << entry.at(0).integer();
        }
    }
    // Every member that is called a title, a name or a comment and holds a number is a text.
    int named = 0;
    walk(app::Config::at("puzzle_mode"), [&](const ConfigNode& value, const ConfigNode&) {
        const std::string& path = value.path();
        // The last part of the path, so "dialogue_comment" is judged without the entries above it.
        // For a path without a dot, npos + 1 wraps to 0 and the whole path is the key.
        const std::string key = path.substr(path.find_last_of('.') + 1);
        if (value.isNumber() && (key == "title" || key == "name" || key.ends_with("comment") || key == "text")) {
            ++named;
            // A 0 stands for no text and is not looked up, though it still counts towards the
            // minimum below.
            if (value.integer() != 0) {
                expectText(value.integer(), path);
            }
        }
    });
    EXPECT_GT(named, 50);
}

/// The code points of UTF-8 text; a broken sequence gives U+FFFD, which no font draws.
std::u32string codePointsOf(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: none below 0x80, one from 0xC0, two from
        // 0xE0, three from 0xF0. A byte from 0x80 to 0xBF can only continue a sequence, so as a
        // lead it gives -1.
        const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        // The last byte of the sequence, at i + extra, must still lie within the text. For a
        // single byte the limit is one higher, and the loop's own condition already keeps i below
        // it.
        if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
            points.push_back(U'\uFFFD');
            // Moves on by one byte only, so what follows a broken lead is read afresh. A text that
            // ends in E2 82, a three-byte sequence cut short, gives two U+FFFD.
            ++i;
            continue;
        }
        // The mask keeps the lead's payload: 0x1F for one following byte, 0x0F for two, 0x07 for
        // three.
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            // Each following byte adds its low six bits. For C2 A0 the lead leaves 2, which moves
            // up to 0x80, and the 0x20 of the second byte makes U+00A0.
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

TEST_F(ShippedContent, TheRunningFontDrawsEveryCharacterOfEveryTextAndTheNoBreakSpaceAsASpace) {
    std::ifstream file(baked("assets/fonts/default.fnt"));
    ASSERT_TRUE(file) << "the baked font";
    std::stringstream read;
    read << file.rdbuf();
    const std::string xml = read.str();
    // Each glyph's code point and advance.
    std::map<char32_t, int> advances;
    // The part between id and advance cannot cross a closing bracket, so both numbers come from
    // the same glyph.
    const std::regex glyph(R"re(<char id="(\d+)"[^>]*xadvance="(-?\d+)")re");
    for (auto match = std::sregex_iterator(xml.begin(), xml.end(), glyph); match != std::sregex_iterator(); ++match) {
        advances[static_cast<char32_t>(std::stoul((*match)[1]))] = std::stoi((*match)[2]);
    }
    // Printable ASCII alone has 95 characters, so a smaller or unread font stops the test here and
    // not with a failure for each letter.
    ASSERT_GT(advances.size(), 95U);
    for (const auto& [table, texts] : app::Config::at("localization").members()) {
        for (const ConfigNode& entry : texts.items()) {
            for (const char32_t point : codePointsOf(entry.at(1).text())) {
                // A line feed breaks the line and needs no glyph; any other code point must have
                // one. The entry's id is printed before the stream turns to hexadecimal, so it
                // stays decimal.
                EXPECT_TRUE(point == U'\n' || advances.contains(point))
                    << table << " " << entry.at(0).integer() << " needs U+" << std::hex
                    << static_cast<std::uint32_t>(point);
            }
        }
    }
    // Must come before the comparison, because operator[] would add a missing glyph with an
    // advance of 0, and two missing blanks would then look equal.
    ASSERT_TRUE(advances.contains(U'\u00a0'));
    EXPECT_EQ(advances[U'\u00a0'], advances[U' ']);
}

} // namespace
