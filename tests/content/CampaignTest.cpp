/*
 * Holds the shipped campaign to the rules that the map and the player's progress rest on: puzzles
 * numbered without gaps, missions spaced so that one shows at a time, star gates within reach, a
 * first ability set that costs nothing, and story lines with their texts and pictures. The values
 * come from the configuration, which the fixture loads anew for each test, and the region names
 * from the descriptions of the baked pages. No test needs another to run first, yet several lean
 * on the same figures: 35 normal puzzles in 7 missions, with up to 3 stars a puzzle.
 */
#include "content/ShippedConfig.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

using zintar::config::ConfigNode;
using zintar::localization::Locale;

// The 35 normal puzzles over 7 missions give this 5; the bounds on the hard group and on the star
// gates are built from it.
constexpr int SIGNS_PER_MISSION = 5;
/// The widest stage that the map is drawn on, and where the five signs of a mission stand about its x.
constexpr double WIDEST_STAGE = 800;
// Together with the half width below, a mission's outermost sign ends 270 + 50 = 320 points from
// the mission's x.
constexpr double SIGN_REACH = 270;
constexpr double SIGN_HALF_WIDTH = 50;
/// The last mission is still centred on the phone.
constexpr double NARROWEST_HALF = 195;

/// The shipped campaign, with the pictures that the baker made.
struct CampaignTest : support::ShippedConfig {
    // A group that is absent and one without missions both give an empty list, and a loop over
    // that list checks nothing.
    static std::vector<ConfigNode> missions(std::string_view id) {
        return entry("puzzle_mode.map.missions", id)["missions"].items();
    }

    /// The region names of a baked page.
    static std::set<std::string> regions(const std::string& page) {
        std::ifstream file(baked("assets/texture_pages/map/" + page + ".xml"));
        std::stringstream text;
        text << file.rdbuf();
        // The regex iterators point into this string, so it needs a name and must last through the
        // loop. A page that cannot be read leaves it empty, and the set with it.
        const std::string xml = text.str();
        std::set<std::string> names;
        const std::regex name("name=\"([^\"]+)\"");
        for (auto match = std::sregex_iterator(xml.begin(), xml.end(), name); match != std::sregex_iterator();
             ++match) {
            names.insert((*match)[1]);
        }
        return names;
    }
};

TEST_F(CampaignTest, TheGroupsHoldTheirPuzzlesInOrder) {
    const auto normal = puzzles("normal");
    ASSERT_EQ(normal.size(), 35);
    EXPECT_EQ(missions("normal").size(), 7);
    for (std::size_t k = 0; k < normal.size(); ++k) {
        // Position 0 must hold id 1 and position 34 id 35, so a gap, a repeat or a swap fails
        // here.
        EXPECT_EQ(normal[k]["id"].integer(), static_cast<int>(k) + 1);
    }
    const auto hard = puzzles("hard");
    EXPECT_GE(hard.size(), SIGNS_PER_MISSION);
    // The last hard missions may still lack puzzles: with 3 missions, for example, any count from
    // 5 to 15 passes.
    EXPECT_LE(hard.size(), SIGNS_PER_MISSION * missions("hard").size());
    for (std::size_t k = 0; k < hard.size(); ++k) {
        EXPECT_EQ(hard[k]["id"].integer(), static_cast<int>(k) + 1);
    }
    EXPECT_GE(puzzles("bonus").size(), 5);
    EXPECT_TRUE(missions("bonus").empty());

    std::set<int> levels;
    for (const ConfigNode& level : app::Config::at("sim.levels").items()) {
        // Entries whose id is not a number are left out, so a puzzle that points at one of them
        // fails below.
        if (level["id"].isNumber()) {
            levels.insert(level["id"].integer());
        }
    }
    for (const char* name : {"normal", "hard", "bonus"}) {
        for (const ConfigNode& puzzle : puzzles(name)) {
            EXPECT_TRUE(levels.contains(puzzle["level"].integer())) << name << " " << puzzle["id"].integer();
        }
    }
}

TEST_F(CampaignTest, EachMissionIsSeenAloneWhenTheMapStandsThere) {
    const double maxX = app::Config::at("puzzle_mode.map.parallax.max_x").number();
    for (const char* name : {"normal", "hard"}) {
        SCOPED_TRACE(name);
        const auto list = missions(name);
        ASSERT_FALSE(list.empty());
        // At the left end the map shows the intro; the first mission must lie beyond it on every stage.
        EXPECT_GT(list.front()["x"].number(), WIDEST_STAGE / 2);
        // Centring on the last one must not run past the map's end, or its signs are culled.
        EXPECT_LE(list.back()["x"].number(), maxX + NARROWEST_HALF);
        // With the map centred on one mission, the widest stage reaches 400 points to either side.
        // The neighbour's nearest sign edge lies at the gap less 320, so the gap has to exceed
        // 720: one of 1100 leaves 780 and passes, one of 700 leaves 380 and fails.
        for (std::size_t m = 1; m < list.size(); ++m) {
            const double gap = list[m]["x"].number() - list[m - 1]["x"].number();
            // No sign of a neighbour reaches onto the widest stage, where it could be played past its gate.
            EXPECT_GT(gap - SIGN_REACH - SIGN_HALF_WIDTH, WIDEST_STAGE / 2) << m;
        }
    }
}

TEST_F(CampaignTest, EveryGateCanBeMet) {
    for (const char* name : {"normal", "hard"}) {
        const auto list = missions(name);
        for (std::size_t m = 0; m < list.size(); ++m) {
            // A gate may ask for no more than the stars of its own mission and those before it in
            // the same group: 15 for the first (m = 0), 30 for the second, 105 for the seventh.
            EXPECT_LE(list[m]["stars_to_proceed"].integer(), 3 * SIGNS_PER_MISSION * static_cast<int>(m + 1))
                << name << " " << m;
        }
    }
    EXPECT_LE(app::Config::at("puzzle_mode.stars_for_hard_mode").integer(), 3 * 35);
    EXPECT_EQ(app::Config::at("puzzle_mode.end_game_after_puzzle_id").integer(), 35);
}

TEST_F(CampaignTest, APlayerWithoutMoneyCanAlwaysRace) {
    const auto sets = app::Config::at("puzzle_mode.ability_sets").items();
    ASSERT_EQ(sets.size(), 3);
    std::set<int> abilities;
    for (const ConfigNode& ability : app::Config::at("sim.abilities").items()) {
        abilities.insert(ability["id"].integer());
    }
    int gemSets = 0;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        // A set's id must equal its place in the list, so the set checked as sets[0] below is also
        // the one with id 0.
        EXPECT_EQ(sets[k]["id"].integer(), static_cast<int>(k));
        EXPECT_GE(sets[k]["abilities"].size(), 2);
        for (const int id : sets[k]["abilities"].integers()) {
            EXPECT_TRUE(abilities.contains(id)) << id;
        }
        EXPECT_FALSE(Locale::text(sets[k]["title"].integer()).empty());
        gemSets += sets[k]["currency"].integer() == 1 ? 1 : 0;
    }
    EXPECT_EQ(sets[0]["cost"].integer(), 0);
    EXPECT_EQ(gemSets, 1);
}

TEST_F(CampaignTest, TheCastIsComplete) {
    const auto mascots = app::Config::at("puzzle_mode.mascots").items();
    ASSERT_GE(mascots.size(), 4);
    EXPECT_EQ(mascots.front()["stars"].integer(), 0);
    const std::size_t fillers = app::Config::at("puzzle_mode.mascots_filler").size();
    EXPECT_GE(fillers, 1);
    // Four or five fillers pass, three or six fail; an empty list would fail here too, as 0
    // divides by 3.
    EXPECT_NE(fillers % 3, 0);
    const auto avatars = app::Config::at("puzzle_mode.avatars").items();
    ASSERT_EQ(avatars.size(), 2);
    EXPECT_EQ(avatars[0]["name"].text(), "archie");
    EXPECT_EQ(avatars[1]["name"].text(), "edith");
}

TEST_F(CampaignTest, EveryStoryLineHasItsTextAndItsSpeaker) {
    const std::set<std::string> story = regions("story");
    const std::set<std::string> scenery = regions("0");
    ASSERT_FALSE(story.empty()) << "The map's pages are baked with the assets";
    // A comment of 0, or none at all, means that the entry has no story line, and its picture is
    // then not checked either. With `commentRequired` the 0 is not excused and goes to the text
    // lookup like any other id.
    const auto check = [&](const ConfigNode& entry, bool commentRequired) {
        const int comment = entry["dialogue_comment"].integer(0);
        if (commentRequired || comment != 0) {
            EXPECT_FALSE(Locale::text(comment).empty()) << entry.path();
            EXPECT_TRUE(story.contains(entry["dialogue_image"].text())) << entry.path();
        }
    };
    for (const char* name : {"normal", "hard", "bonus"}) {
        for (const ConfigNode& puzzle : puzzles(name)) {
            check(puzzle, false);
        }
        for (const ConfigNode& mission : missions(name)) {
            check(mission, true);
            EXPECT_TRUE(scenery.contains(mission["image"].text())) << mission.path();
        }
    }
    const ConfigNode dialogue = app::Config::at("puzzle_mode.dialogue");
    for (const char* line : {"intro.normal", "ending.normal", "complete.normal"}) {
        EXPECT_FALSE(Locale::text(dialogue[line]["comment"].integer()).empty()) << line;
        EXPECT_TRUE(story.contains(dialogue[line]["image"].text())) << line;
    }
    EXPECT_TRUE(story.contains(dialogue["tutorial.image"].text()));
    EXPECT_EQ(dialogue["tutorial.comments"].size(), 3);
    for (const int comment : dialogue["tutorial.comments"].integers()) {
        EXPECT_FALSE(Locale::text(comment).empty()) << comment;
    }
    // A locked sign without a speaker of its own shows this.
    EXPECT_TRUE(story.contains("blank"));
}

TEST_F(CampaignTest, TheMapsOwnTextsExist) {
    for (const int id : {1017, 2152, 2002, 2200, 2201, 2204,  2205,  2206,  2207,  2300, 2301,
                         2302, 2303, 2304, 2305, 2306, 10650, 10651, 10652, 10653, 10654}) {
        EXPECT_FALSE(Locale::text(id).empty()) << id;
    }
    // Joined to numbers without blanks, so they carry their own: a no-break space, which keeps the number with its
    // word.
    for (const int id : {2300, 2301, 2302, 2303, 2305, 2306, 10652, 10654}) {
        // The no-break space takes two bytes in UTF-8, so the start is compared as a string and
        // not as a single character.
        EXPECT_TRUE(Locale::text(id).starts_with("\u00a0")) << id;
    }
    // These two carry their blank at the end, and it is the plain one of a single byte, which
    // back() sees whole.
    for (const int id : {10651, 10653}) {
        EXPECT_EQ(Locale::text(id).back(), ' ') << id;
    }
}

} // namespace
