/*
 * Checks the avatar row and the check box against the real options page, which the fixture gets by
 * starting the game and waiting for its options screen. Sizes are worked out from the loaded
 * pictures, so the tests hold for artwork of another size.
 */
#include "app/Config.h"
#include "controls/AvatarSelect.h"
#include "controls/CheckBox.h"
#include "shell/App.h"
#include "support/game/GameDriver.h"

#include <gtest/gtest.h>

namespace {

/// The options panel's page, loaded as the game loads it.
struct SwitchesTest : testing::Test {
    // The request is never given back: the page lasts as long as the game.
    SwitchesTest() {
        game.waitForScreen("options");
        const std::string uri = "texturepage:" + app::Config::at("textures.option_menu").text();
        page = display::PageAsset(app::App::instance()->assetManager().requestAsset(uri), uri);
        // The page turns true only once its asset has loaded, and the controls need its pictures
        // when they are built.
        game.waitUntil([this] { return bool(page); }, "the options page");
    }

    // Declared before the page, so the game is built first and outlives it.
    support::GameDriver game;
    display::PageAsset page;
};

TEST_F(SwitchesTest, TheAvatarRowKeepsToTheRightAndTheLabelFillsTheRest) {
    const zintar::config::ConfigNode avatars = app::Config::at("puzzle_mode.avatars");
    controls::AvatarSelect row(page, "Driver", avatars, 198);
    ASSERT_EQ(row.avatars().size(), 2U);
    const double width = row.avatars()[0]->width();
    EXPECT_EQ(row.avatars()[1]->x(), width + 3);
    EXPECT_LE(row.frame().width(), width);
    // The avatars and their gap of 3 come off the total. With pictures 40 wide, the label gets 198
    // - 83 = 115.
    EXPECT_DOUBLE_EQ(row.label().width(), 198 - (2 * width + 3));
    EXPECT_EQ(row.label().fontSize(), row.avatars()[0]->height() - 8);
    EXPECT_FALSE(row.frame().visible());

    // The avatar is chosen by its configured name. Until then the frame stays hidden.
    row.updateAvatar(avatars.at(1)["name"].text());
    EXPECT_TRUE(row.frame().visible());
    EXPECT_EQ(row.frame().x(), width + 3);
}

TEST_F(SwitchesTest, AnEmptyAvatarListGivesNoRow) {
    const zintar::config::Config empty(R"({"avatars": []})");
    controls::AvatarSelect row(page, "Driver", empty.data()["avatars"], 198);
    EXPECT_TRUE(row.avatars().empty());
    EXPECT_EQ(row.label().width(), 198);
    // With no avatars no name can match, and the frame must stay hidden.
    row.updateAvatar("archie");
    EXPECT_FALSE(row.frame().visible());
}

TEST_F(SwitchesTest, ASwitchShowsWhatItsOwnerSetsAndSizesItsLabelToThePicture) {
    controls::CheckBox check(page, "check_on", "check_off", 198, "Music");
    const double pictureHeight = check.height();
    // The label's size follows the picture's height less 8, the same rule as in the avatar row.
    EXPECT_EQ(check.label().fontSize(), pictureHeight - 8);
    EXPECT_EQ(check.width(), 198);
    EXPECT_FALSE(check.checked());
    check.setChecked(true);
    EXPECT_TRUE(check.checked());
}

} // namespace
