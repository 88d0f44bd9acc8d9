/*
 * Drives the map screen's small controls on a stage: the coin and gem counters, the mode list, the
 * avatar choice and the intro. Apart from the sound table, every test runs once for each device
 * layout. Controls are added to the stage's layer, stepped by set times or tapped, and then judged
 * by their text, position or events.
 */
#include "app/Config.h"
#include "controls/map/AvatarMenuIntro.h"
#include "controls/map/Intro.h"
#include "controls/map/ModeList.h"
#include "controls/map/StatBar.h"
#include "support/game/MapStage.h"

#include <gtest/gtest.h>

namespace {

using namespace controls::map;
using support::Device;
using support::MapStage;

TEST(StatBarSounds, TheSizeOfTheGainPicksTheSound) {
    // -1 means no sound, as for a loss or no change. Coins change sound at 700 and again above
    // 1200; gems at 2 and at 4. The cases sit on both sides of each limit.
    const struct {
        int amount;
        int coin;
        int gem;
    } cases[] = {{-5, -1, -1}, {0, -1, -1}, {1, 0, 0},   {2, 0, 1},    {3, 0, 1},
                 {4, 0, 2},    {699, 0, 2}, {700, 1, 2}, {1200, 1, 2}, {1201, 2, 2}};
    for (const auto& [amount, coin, gem] : cases) {
        EXPECT_EQ(StatBar::coinSound(amount), coin) << amount;
        EXPECT_EQ(StatBar::gemSound(amount), gem) << amount;
    }
}

struct MapCountersTest : testing::TestWithParam<Device> {
    MapStage stage{GetParam()};
};

TEST_P(MapCountersTest, CountersRunToTheirTargetAndEndExactlyOnIt) {
    const auto bar = stage.layer().add<StatBar>(stage.story, stage.sounds("coin_prefix", "coin_count"),
                                                stage.sounds("gem_prefix", "gem_count"));
    bar->setPosition(10, 10);
    bar->setCoins(1000);
    bar->setPremium(5);
    EXPECT_EQ(bar->coins().text(), "1000");

    // A gain is covered in a second, a change of less than 3 in a fifth of one.
    bar->addCoins(100);
    bar->update(0.5);
    EXPECT_EQ(bar->coins().text(), "1050");
    // Arrives while the counter still shows 1050. The new gain adds to the old target of 1100 and
    // not to the number shown, so the run ends on 1200.
    bar->addCoins(100);
    bar->update(0.25);
    bar->update(0.8);
    EXPECT_EQ(bar->coins().text(), "1200");
    EXPECT_EQ(bar->coins().value(), 1200);
    bar->addGems(2);
    // Half of the short run has passed, so one of the two gems is counted.
    bar->update(0.1);
    EXPECT_EQ(bar->gems().text(), "6");
    bar->update(0.1);
    EXPECT_EQ(bar->gems().text(), "7");
    bar->addGems(3);
    // Halfway from 7 to 10 is 8.5, and the text shows 8: fractions are cut off until the run ends.
    bar->update(0.5);
    EXPECT_EQ(bar->gems().text(), "8");
    bar->update(0.6);
    EXPECT_EQ(bar->gems().text(), "10");

    // A loss runs down too, and a set that is not instant runs.
    bar->addCoins(-200);
    bar->update(1.1);
    EXPECT_EQ(bar->coins().text(), "1000");
    bar->setCoins(400, false);
    EXPECT_EQ(bar->coins().text(), "1000");
    bar->update(2);
    EXPECT_EQ(bar->coins().text(), "400");
    stage.run(0.5);
    stage.snap("counters");
}

TEST_P(MapCountersTest, TheModeListOffersTheOtherGroupsInARing) {
    const auto list = stage.layer().add<ModeList>(stage.story);
    list->setPosition(100, 200);
    std::vector<std::string> asked;
    list->addEventListener(ModeList::MODE_CHANGED, [&](const std::string& mode) { asked.push_back(mode); });
    int bubbled = 0;
    // Listens on the parent to prove that the event stays with the list; the count must still be 0
    // at the end.
    stage.layer().addEventListener(ModeList::MODE_CHANGED, [&] { ++bubbled; });
    list->setMode("normal");
    ASSERT_NE(list->shownOption(), nullptr);
    EXPECT_EQ(list->shownOption()->mode(), "normal");
    stage.run(0.1);
    stage.snap("mode-list");
    // There are two groups, so both arrows lead to the other one. A tap only asks for a change:
    // the list stays on "normal" until setMode() is called, which is why the second tap asks for
    // "hard" again.
    stage.game.tap(list->leftArrow());
    stage.game.tap(list->rightArrow());
    EXPECT_EQ(asked, (std::vector<std::string>{"hard", "hard"}));
    list->setMode("hard");
    stage.game.tap(list->rightArrow());
    EXPECT_EQ(asked.back(), "normal");
    // The list shows nothing for an unknown group and steps on from where it was.
    list->setMode("bonus");
    EXPECT_EQ(list->shownOption(), nullptr);
    EXPECT_EQ(list->currentModeIndex(), 1U);
    stage.game.tap(list->leftArrow());
    EXPECT_EQ(asked.back(), "normal");
    EXPECT_EQ(bubbled, 0);
}

TEST_P(MapCountersTest, TheAvatarChoiceCallsBackOnceButReportsEveryTap) {
    int completed = 0;
    const auto panel = stage.layer().add<AvatarMenuIntro>(stage.ui, stage.sound("button_down"),
                                                          stage.sound("button_up"), [&] { ++completed; });
    std::vector<std::string> chosen;
    // The listener sits on the layer and not on the panel, so the buttons' event has to travel
    // upwards to be heard here.
    stage.layer().addEventListener(AvatarButton::AVATAR_SELECTED,
                                   [&](const std::string& avatar) { chosen.push_back(avatar); });
    // Starts just below the visible stage and slides up to the middle, with a little over a second
    // allowed for the movement.
    panel->setPosition(std::round((stage.width() - panel->width()) / 2), stage.height());
    const double middle = std::round((stage.height() - panel->height()) / 2);
    panel->animateY(middle, scene::ease::out);
    stage.run(1.1);
    EXPECT_EQ(panel->y(), middle);
    stage.snap("avatar-choice");
    stage.game.tap(*panel->buttons()[1]);
    EXPECT_EQ(completed, 1);
    // A second tap while the panel is leaving is still reported, but the callback must not run
    // again.
    stage.game.tap(*panel->buttons()[0]);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(chosen, (std::vector<std::string>{"edith", "archie"}));
    stage.run(1.1);
    EXPECT_EQ(panel->y(), stage.height());
}

TEST_P(MapCountersTest, TheIntroEndsWithTheRivetsInTheirBoxes) {
    const auto intro = stage.layer().add<Intro>(stage.story);
    intro->setPosition(stage.portrait() ? 60 : 280, 220);
    // 4 + 4 * 1.7 / 3 comes to about 6.27 s.
    EXPECT_NEAR(intro->duration(), 4 + 4 * 1.7 / 3, 1e-9);
    intro->start();
    stage.run(3.6);
    stage.snap("intro");
    // Counts the figures on the whole stage by the names of their textures, so the intro need not
    // expose them.
    const auto figures = [&] {
        return stage.game
            .findAll<zintar::display::Image>(
                [&](zintar::display::Image& image) { return stage.nameOf(image.texture()).starts_with("minion_"); })
            .size();
    };
    EXPECT_EQ(figures(), 3U);
    // Runs what is left of the duration and a tenth of a second more, so that the final step is
    // sure to have happened.
    stage.run(intro->duration() - 3.6 + 0.1);
    EXPECT_EQ(figures(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MapCountersTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet));

} // namespace
