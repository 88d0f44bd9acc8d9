/*
 * Checks how racers' standings turn into positions on screen, first in the portrait ladder, then
 * in the height lines, and last in the component that builds both. The tests make standings from a
 * shared set of stats, hand them to updatePositions, and either read the targets at once or run
 * update in steps of a sixtieth of a second until the pieces have arrived. The y axis points down,
 * so a racer who is ahead has the smaller y. The component tests add racers and a stand-alone
 * screen, and go through the load before they look at layers, slots or drawn faces.
 */
#include "app/Config.h"
#include "app/Publisher.h"
#include "controls/game/CharacterTextureComponent.h"
#include "controls/game/FakeGameScreen.h"
#include "controls/game/RaceParts.h"
#include "controls/game/RankBarComponent.h"
#include "display/DynamicTexturePage.h"
#include "models/Models.h"
#include "models/player_stats/PlayerStats.h"
#include "shell/App.h"
#include "simulation/config/SimConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using controls::RankBar;

constexpr int LOCAL = 1001;

// Five racers take the ids 1001 to 1005, the local one first, so an id minus LOCAL is its index in
// stats and in the displays' lists.
struct StandingsTest : support::RaceParts {
    StandingsTest() {
        for (int id = LOCAL; id < LOCAL + 5; ++id) {
            stats.emplace_back(id);
        }
    }

    /// The standings in this order of ids, each with its score.
    app::Standings standings(const std::vector<std::pair<int, int>>& ranked) {
        // The result points into stats, whose entries are shared between calls: setting a score
        // here also changes what earlier results show. The pointers stay valid because stats grows
        // only in the constructor.
        app::Standings result;
        for (const auto& [id, score] : ranked) {
            models::PlayerStats& entry = stats[id - LOCAL];
            entry.setCurrentScore(score);
            result.push_back(&entry);
        }
        return result;
    }

    std::shared_ptr<RankBar> loadedBar() {
        // The bar is loaded before profiles are added to it, and the local id goes in first.
        auto bar = std::make_shared<RankBar>(LOCAL, rowHeight);
        load(*bar);
        for (int id = LOCAL; id < LOCAL + 5; ++id) {
            bar->addProfile(id);
        }
        return bar;
    }

    double targetOf(const RankBar& bar, int id) { return bar.profileOf(id)->targetY(); }

    double rowHeight = models::Models::simConfig().rowHeight();
    std::vector<models::PlayerStats> stats;
};

TEST_F(StandingsTest, PortraitsStartBelowTheLocalOneAndMoveAStageSixtiethPerRowOfShift) {
    const auto bar = loadedBar();
    std::vector<double> starts;
    for (const auto& profile : bar->profiles()) {
        starts.push_back(profile->y());
    }
    // The local portrait stands at 300, the next one 45 below it, and the rest follow 25 apart.
    EXPECT_EQ(starts, (std::vector<double>{300, 345, 370, 395, 420}));

    // Until a reset they glide at the boards' own shift speed; after it, the boards' speed times a sixtieth of the
    // stage over the row height in whole points, so about 10 points in the time that a board shifts by a row.
    const int shiftSpeed = app::Config::getSimShiftSpeed(rowHeight);
    EXPECT_EQ(bar->profiles()[1]->speed, shiftSpeed);
    bar->reset();
    // With 40-point rows shifting at 80 points a second this would be 80 * 10 / 40 = 20 points a
    // second. The row height is cut to whole points first, which is why the next check needs a
    // tolerance.
    EXPECT_DOUBLE_EQ(bar->profiles()[1]->speed, shiftSpeed * 10.0 / static_cast<int>(rowHeight));
    EXPECT_NEAR(bar->profiles()[1]->speed * rowHeight / shiftSpeed, 10, 0.5);
}

TEST_F(StandingsTest, TheLadderSpreadsByHeightDifferenceAndClampsAtThirtyRows) {
    const auto bar = loadedBar();
    // Thirty rows span 200 points on each side of 300. At 15 rows ahead, 1002 sits at 300 - 15 *
    // 200 / 30 = 200. At 3 behind, 1004 would sit at 320 and is pushed to 345. At 45 behind, 1005
    // is held at 500.
    bar->updatePositions(standings({{1003, 36}, {1002, 20}, {LOCAL, 5}, {1004, 2}, {1005, -40}}));
    EXPECT_EQ(targetOf(*bar, 1003), 100) << "31 rows ahead sits where 30 would";
    EXPECT_EQ(targetOf(*bar, 1002), 200);
    EXPECT_EQ(targetOf(*bar, 1004), 345) << "3 rows behind is within the local portrait's spacing";
    EXPECT_EQ(targetOf(*bar, 1005), 500);
    EXPECT_EQ(targetOf(*bar, LOCAL), 300);
    // A later child is drawn over an earlier one, so child order is depth order.
    EXPECT_EQ(bar->childAt(bar->childCount() - 1).get(), bar->profileOf(LOCAL)) << "the local portrait is in front";
    EXPECT_EQ(bar->childAt(0).get(), bar->profileOf(1003)) << "the leader is drawn furthest back";
}

TEST_F(StandingsTest, EqualScoresArePushedApartInRankOrder) {
    const auto bar = loadedBar();
    // With no difference in height, only the order of the list decides: those listed before the
    // local racer stack upwards from 300, the others downwards.
    bar->updatePositions(standings({{1002, 5}, {1003, 5}, {LOCAL, 5}, {1004, 5}, {1005, 5}}));
    EXPECT_EQ(targetOf(*bar, 1003), 300 - 45);
    EXPECT_EQ(targetOf(*bar, 1002), 300 - 45 - 25);
    EXPECT_EQ(targetOf(*bar, 1004), 300 + 45);
    EXPECT_EQ(targetOf(*bar, 1005), 300 + 45 + 25);

    const auto boardPage = this->boardPage();
    for (int rank = 0; rank < 5; ++rank) {
        const int id = std::vector<int>{1002, 1003, LOCAL, 1004, 1005}[rank];
        // Rank textures are numbered from 1, while places in the list count from 0.
        EXPECT_EQ(bar->profileOf(id)->rankTexture(), boardPage["profile_rank_" + std::to_string(rank + 1)]);
    }
    // The portraits glide to their targets and stop there.
    for (int frame = 0; frame < 600; ++frame) {
        bar->update(1.0 / 60);
    }
    EXPECT_EQ(bar->profileOf(1005)->y(), 370);
}

TEST_F(StandingsTest, GlidingPortraitsNeverPassThroughEachOther) {
    const auto bar = loadedBar();
    bar->reset();
    // From their start below the local portrait, all four rivals go ahead; then the last overtakes the rest.
    const std::vector<app::Standings> turns{
        standings({{1002, 9}, {1003, 8}, {1004, 7}, {1005, 6}, {LOCAL, 5}}),
        standings({{1005, 12}, {1002, 9}, {1003, 8}, {1004, 7}, {LOCAL, 5}}),
    };
    for (const app::Standings& turn : turns) {
        bar->updatePositions(turn);
        for (int frame = 0; frame < 600; ++frame) {
            bar->update(1.0 / 60);
            for (std::size_t rank = 1; rank < turn.size(); ++rank) {
                // A pair that includes the local portrait needs the wider gap. The check runs from
                // the first frame after a change, so one update must already leave the portraits
                // in the new rank order and not let them cross over several frames.
                const double gap = turn[rank]->id() == LOCAL || turn[rank - 1]->id() == LOCAL
                                       ? RankBar::SPACING_PLAYER
                                       : RankBar::SPACING_REGULAR;
                ASSERT_GE(bar->profileOf(turn[rank]->id())->y() - bar->profileOf(turn[rank - 1]->id())->y(), gap)
                    << "rank " << rank << ", frame " << frame;
            }
        }
    }
    EXPECT_EQ(bar->profileOf(LOCAL)->y(), 300);
    // Far ahead, they stack down from the ladder's top end instead of climbing past it.
    bar->updatePositions(standings({{1005, 90}, {1002, 80}, {1003, 70}, {1004, 60}, {LOCAL, 5}}));
    for (int frame = 0; frame < 900; ++frame) {
        bar->update(1.0 / 60);
    }
    // All four are more than 30 rows ahead and would share y 100, so the leader keeps it and the
    // others follow 25 apart: 125, 150 and 175.
    EXPECT_EQ(bar->profileOf(1005)->y(), 100);
    EXPECT_EQ(bar->profileOf(1004)->y(), 175);
}

TEST_F(StandingsTest, HeightLinesLieAtTheirRacersHeightsInTheLocalBoardsRows) {
    // The portraits of the height lines go into a sprite of their own, so that they can lie in a
    // different layer from the lines.
    auto profiles = std::make_shared<display::Sprite>();
    auto lines = std::make_shared<controls::HeightLines>(rowHeight, profiles);
    load(*lines);
    for (int id = LOCAL; id < LOCAL + 5; ++id) {
        lines->addProfile(id);
    }
    EXPECT_EQ(lines->childAt(lines->childCount() - 1), lines->lines()[0]) << "the local line stays in front";
    EXPECT_EQ(profiles->childAt(profiles->childCount() - 1), lines->profiles()[0]);

    lines->updatePositions(standings({{1002, 3}, {LOCAL, 1}, {1003, 0}, {1004, 0}, {1005, -2}}));
    // A reset puts each line on the given row at once, target included, whatever the standings
    // said just before.
    lines->reset(8);
    for (const auto& line : lines->lines()) {
        EXPECT_EQ(line->y(), 8 * rowHeight);
        EXPECT_EQ(line->targetY(), 8 * rowHeight);
    }
    for (const auto& profile : lines->profiles()) {
        EXPECT_EQ(profile->position, 0);
    }

    lines->setTop(13);
    lines->updatePositions(standings({{1002, 5}, {LOCAL, 2}, {1003, 2}, {1004, 0}, {1005, -1}}));
    // A line's row is the top minus the score: 13 - 2 = 11 for the local racer, 13 - 5 = 8 for
    // 1002 and 13 - (-1) = 14 for 1005.
    EXPECT_EQ(lines->lines()[0]->targetY(), rowHeight * 11);
    EXPECT_EQ(lines->lines()[1]->targetY(), rowHeight * 8);
    EXPECT_EQ(lines->lines()[4]->targetY(), rowHeight * 14);
    for (int frame = 0; frame < 600; ++frame) {
        lines->update(1.0 / 60);
    }
    // The portrait ends its glide level with its own line.
    EXPECT_EQ(lines->profiles()[1]->y(), rowHeight * 8);
}

// Players holds bare pointers to what racers owns, so the racers must outlive any component that
// was given them. The board page can be loaded in the constructor because the base class has the
// driver running by then.
struct RankBarComponentTest : StandingsTest {
    RankBarComponentTest() {
        screen.boardPage = boardPage();
        for (const auto& [id, look] : std::vector<std::pair<int, std::string>>{
                 {1001, "edith"}, {1002, "pekoe"}, {1003, "flint"}, {1004, "sigrid"}, {1005, "fizz"}}) {
            racers.push_back(support::makeRacer(id, look));
            players.push_back(racers.back().get());
        }
    }

    std::unique_ptr<controls::RankBarComponent> loadedComponent(bool landscape) {
        auto component = std::make_unique<controls::RankBarComponent>(screen, LOCAL, true, landscape);
        // The order matters: the component learns its racers, the screen's root sprite then loads
        // what was asked of it, and only after that may onLoadComplete use the textures.
        component->initCharacters(players);
        load(*screen.root);
        component->onLoadComplete();
        return component;
    }

    std::vector<std::unique_ptr<models::Player>> racers;
    controls::GameScreenComponent::Players players;
    support::FakeGameScreen screen;
};

TEST_F(RankBarComponentTest, BuildsBothDisplaysInLandscapeAndOnlyTheLinesOtherwise) {
    const auto landscape = loadedComponent(true);
    ASSERT_NE(landscape->rankBar(), nullptr);
    EXPECT_EQ(landscape->rankBar()->profiles().size(), 5U);
    EXPECT_EQ(landscape->rankBar()->alpha(), 0);
    EXPECT_EQ(landscape->heightLines()->alpha(), 0);
    EXPECT_EQ(landscape->heightProfiles()->alpha(), 0);
    // The board is centred on a stage 800 wide, and the lines start one point inside its left
    // edge.
    const double boardX = (800 - models::Models::simConfig().width()) / 2;
    EXPECT_EQ(landscape->heightLines()->x(), boardX + 1);
    // The layers are read before a second component is built on the same screen, which could add
    // children of its own to the list.
    std::vector<int> layers;
    for (const auto& [layer, child] : screen.layered) {
        layers.push_back(layer);
    }
    EXPECT_EQ(layers, (std::vector<int>{90, 100, 50}));

    const auto portrait = loadedComponent(false);
    EXPECT_EQ(portrait->rankBar(), nullptr);
    EXPECT_EQ(portrait->heightLines()->profiles().size(), 5U);
}

TEST_F(RankBarComponentTest, DrawsEveryFaceIntoItsSlotAndAgainOnceAfterTheContextIsLost) {
    // The setting is merged before the pages and the component are made, so that they are built
    // with it in force.
    app::Config::instance().mergeText(R"({"graphics": {"handle_lost_context": true}})");
    for (const models::Player* player : players) {
        screen.smallAtlases[player->id()] = nullptr;
    }
    // The racers' small atlases, composed as the race screen would.
    auto holder = std::make_shared<display::LoadableSprite>();
    std::vector<std::shared_ptr<display::DynamicTexturePage>> pages;
    for (const models::Player* player : players) {
        pages.push_back(holder->make<display::DynamicTexturePage>(
            controls::CharacterTextureComponent::smallTemplate(),
            controls::CharacterTextureComponent::smallPages(player->id(), player->loadout()), true));
    }
    load(*holder);
    // The atlases are handed to the screen only once the holder's load is complete, and before the
    // component that draws from them is built.
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        screen.smallAtlases[players[seat]->id()] = pages[seat]->getTextureAtlas();
    }

    const auto component = loadedComponent(true);
    EXPECT_EQ(component->portraitsDrawn(), 5);
    driver.loseContext();
    driver.frame();
    // The driver's frame does not update the component, which is why the redraw is still pending
    // here.
    EXPECT_TRUE(component->redrawPending());
    component->update(1.0 / 60);
    component->update(1.0 / 60);
    // Five faces at first and five more make 10: the second update must not draw them again.
    EXPECT_EQ(component->portraitsDrawn(), 10);

    // A face now fills the local player's slot, where the page had nothing.
    auto shown = std::make_shared<display::Image>(boardPage()["height_bar_portrait_0"]);
    shown->setPosition(400, 300);
    app::Publisher::send(app::Publisher::LOADING_SPLASH_SCREEN_SHOWN);
    app::App::instance()->addChild(shown);
    // The pixel is read at the middle of the image, placed at (400, 300) by its corner.
    const platform::Rgba centre = driver.pixel({400 + shown->width() / 2, 300 + shown->height() / 2});
    EXPECT_GT(centre.r, 150) << "skin, not the dark title behind the slot";
    // The image hangs on the running app, not on the fixture, so it is taken off again.
    shown->removeFromParent();
}

} // namespace
