/*
 * Plays three game modes to their end, then looks closer at the AI test and the level test. The AI
 * test takes a forced skill and seed from the configuration when a match starts. The level test
 * takes its options from a record in the store: they are in place once setGameMode() returns, so
 * the record has to be written before, and initializeGame() applies them and writes them back.
 */
#include "app/Config.h"
#include "models/Fixtures.h"
#include "models/Models.h"
#include "models/ai/AIEloSkillCalculator.h"
#include "models/game_modes/LevelTestMode.h"
#include "models/sim_controllers/AIController.h"
#include "models/synchronizers/Synchronizer.h"
#include "support/models/ModelWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace models {
namespace {

using nlohmann::json;

class OtherModes : public testing::Test {
protected:
    // Stores the record first, because the mode's options already reflect it on return. A test may
    // call this repeatedly, as the options are read afresh even when the level test is the current
    // mode.
    LevelTestMode& levelTestWith(std::string_view record) {
        storedOptions() = platform::toBytes(record);
        Models::instance().setGameMode(GM_LEVEL_TEST);
        return dynamic_cast<LevelTestMode&>(Models::gameMode());
    }

    // Refers into the world's store, so a test can both plant a record and see what the mode
    // wrote.
    platform::Bytes& storedOptions() { return world.store().records[LevelTestMode::STORE_NAME]; }

    support::ModelWorld world{SMALL_GAME};
};

TEST_F(OtherModes, EachRunsToItsEndWithEveryPlayerDressedAndNamed) {
    for (const auto& [mode, seats] : {std::pair{GM_SINGLEPLAYER, 5U}, {GM_AI_TEST, 1U}, {GM_LEVEL_TEST, 5U}}) {
        Models::instance().setGameMode(mode);
        world.startMatch();
        world.runToEnd();
        EXPECT_EQ(Models::gameMode().synchronizer().state(), Synchronizer::STATE_GAME_OVER);
        // An assertion that stops the test, since back() on an empty list of players is undefined.
        ASSERT_EQ(Models::gameMode().players().size(), seats);
        EXPECT_GT(Models::playerStats().getPlayer(Models::gameMode().players().back()->id())->bubbleCount(), 0);
        for (const auto& player : Models::gameMode().players()) {
            EXPECT_FALSE(player->name().empty());
            EXPECT_NE(player->loadout().face(), nullptr);
        }
    }
}

TEST_F(OtherModes, TheAITestIsFlawlessUnlessItsSkillAndSeedAreForced) {
    // Looks the controller up on every call, so the value belongs to the match started last.
    const auto skill = [] {
        return dynamic_cast<AIController&>(*Models::gameMode().synchronizer().getController(0)).aiPlayer()->skill();
    };
    Models::instance().setGameMode(GM_AI_TEST);
    world.startMatch();
    EXPECT_EQ(skill(), 1);

    // The first match has run without these members; the forced values take effect with the next
    // startMatch().
    app::Config::instance().mergeText(R"({"dev": {"ai": {"force_skill": 0.5, "force_seed": 42}}})");
    world.startMatch();
    EXPECT_EQ(skill(), 0.5);
    EXPECT_EQ(world.player(PID_USER).sim().initData().seed, 42);
}

TEST_F(OtherModes, StoredLevelTestOptionsAreBroughtIntoRange) {
    const int top = AIEloSkillCalculator::getMaxEloRating();
    // SMALL_GAME has the levels 0 and 7, so 7 is kept, while 5 does not exist and becomes 0.
    EXPECT_EQ(levelTestWith(R"({"base_level": 7})").options.baseLevel, 7);
    EXPECT_EQ(levelTestWith(R"({"base_level": 5})").options.baseLevel, 0);
    // The huge player count comes down to five skill levels: the given 9 stays first and the top
    // rating fills the rest.
    EXPECT_EQ(levelTestWith(R"({"n_players": 2000000000, "ai_skill": [9]})").options.aiSkillLevels,
              (std::vector{9, top, top, top, top}));
    EXPECT_EQ(levelTestWith(R"({"n_players": -3})").options.nPlayers, 1);

    // The 30 lies beyond the two players asked for, so the third opponent gets the top rating
    // instead.
    levelTestWith(R"({"n_players": 2, "ai_skill": [10, 20, 30]})").initializeGame();
    EXPECT_EQ(world.player(PID_ZINTAR1).eloRating(), 20);
    EXPECT_EQ(world.player(PID_ZINTAR2).eloRating(), top);
}

TEST_F(OtherModes, TheLevelTestRacesOnAHandDrawnMapAndWritesItsOptionsBack) {
    // Counted before the level test adds its own level; initialising twice below must still add
    // just one.
    const auto levelCount = app::Config::at("sim.levels").size();
    LevelTestMode& mode = levelTestWith(R"({"map_segments": [[1, false, ["P P P P P P P P P P", "P P P P P P P P P"]]],
                                            "player_abilities": [3]})");
    mode.initializeGame();
    // Options changed in memory count from the next initializeGame(), and level 7 brings its 20
    // rows with it.
    mode.options.baseLevel = 7;
    mode.initializeGame();

    const simulation::Sim& board = world.player(PID_USER).sim();
    EXPECT_EQ(board.totalRows(), 20);
    EXPECT_EQ(board.initData().abilities, std::vector{3});
    // P is not among the level's random codes R, G and B, so a row made of it must come from the
    // drawn map.
    EXPECT_TRUE(std::ranges::all_of(board.grid().getRow(0), [](auto* bubble) { return bubble->type->code == "P"; }));
    EXPECT_EQ(app::Config::at("sim.levels").size(), levelCount + 1);

    const json record = json::parse(storedOptions());
    EXPECT_EQ(record["base_level"], 7);
    EXPECT_TRUE(record.contains("map_segments"));
}

TEST_F(OtherModes, ALevelTestFileWithATypoIsReportedAndLeftAlone) {
    // The text breaks off inside an array and cannot be parsed. The usual writing back of options
    // must not happen here, or the hand-written record would be lost.
    levelTestWith(R"({"map_segments": [)").initializeGame();
    EXPECT_EQ(platform::asText(storedOptions()), R"({"map_segments": [)");
    EXPECT_FALSE(world.console().lines.empty());
}

} // namespace
} // namespace models
