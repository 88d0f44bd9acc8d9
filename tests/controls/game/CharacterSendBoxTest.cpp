/*
 * Checks the banner that shows a rival's figure and name on a swoosh, by reading its places,
 * mirroring and emotion after each setup call. Setting a side also draws an emotion, but only
 * while the banner is hidden, so the tests turn it first and show it afterwards.
 */
#include "controls/game/CharacterSendBox.h"

#include "controls/character/CastFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using controls::CharacterSendBox;

struct CharacterSendBoxTest : support::CastFixture {
    CharacterSendBoxTest() {
        // A swoosh 300 x 60 and its border 300 x 6, in texels at 2 to the point.
        boardPage.addRegion({"swoosh_bg_mid", {0, 0, 600, 120}, std::nullopt});
        boardPage.addRegion({"swoosh_bg_border", {0, 120, 600, 12}, std::nullopt});
        // The figure's pictures come from the fixture's atlas and the swoosh from the page, which
        // needs both regions by now.
        banner->setTexture(*atlas, boardPage);
    }

    scene::TextureAtlas boardPage{scene::Texture::empty(300, 66, 2)};
    std::shared_ptr<CharacterSendBox> banner = std::make_shared<CharacterSendBox>(1003, 320, "Miller Bran");
};

TEST_F(CharacterSendBoxTest, LaysTheSwooshOutUnderTheFigureAndStartsHiddenFacingLeft) {
    EXPECT_FALSE(banner->visible());
    EXPECT_FALSE(banner->isRight());
    const double figureHeight = banner->character().height();
    // The swoosh is 70 high and ends 8 above the figure's lower edge.
    EXPECT_EQ(banner->bg()->y(), figureHeight - 70 - 8);
    EXPECT_EQ(banner->bg()->height(), 70);
    EXPECT_EQ(banner->bg()->scaleX(), -1);
    // Mirrored, the swoosh extends left from its x, so it covers 0 to 300.
    EXPECT_EQ(banner->bg()->x(), 300);
    EXPECT_EQ(banner->name().x(), 50);
    EXPECT_NEAR(banner->character().getBounds(banner.get()).x, 0, 1e-9) << "the figure stands at the left end";
    EXPECT_EQ(banner->name().y(), banner->bg()->y() + 70 - banner->name().height() - 5);
    EXPECT_LE(banner->name().width(), 150);
    // Back to front: the swoosh, its borders, the figure, the name.
    EXPECT_EQ(banner->childIndex(*banner->bg()), 0U);
    // Index 4 follows from the swoosh at 0, two borders and the figure.
    EXPECT_EQ(banner->childIndex(banner->name()), 4U);
}

TEST_F(CharacterSendBoxTest, FacingRightPutsTheFigureAtTheRightEndAndBeamsWithOneOfTwoEmotions) {
    banner->setupRight();
    EXPECT_TRUE(banner->isRight());
    EXPECT_EQ(banner->bg()->scaleX(), 1);
    EXPECT_EQ(banner->bg()->x(), 0);
    EXPECT_NEAR(banner->character().getBounds(banner.get()).right(), 300, 1e-9);
    // The name ends 50 before the right end, matching its start at 50 on the other side.
    EXPECT_EQ(banner->name().x(), 300 - banner->name().width() - 50);

    std::set<std::string> emotions;
    // A hidden banner draws anew on each call, even for the side it already faces. Nineteen seeds
    // are enough to meet both emotions, and the set would also reveal a third.
    for (int seed = 1; seed < 20; ++seed) {
        host.random().seed(seed);
        banner->setupLeft();
        emotions.insert(banner->character().face()->currentAnimation());
    }
    EXPECT_EQ(emotions, (std::set<std::string>{"happy2", "happy3"}));
}

TEST_F(CharacterSendBoxTest, AVisibleBannerNeitherTurnsNorChangesItsEmotion) {
    banner->setupLeft();
    const std::string emotion = banner->character().face()->currentAnimation();
    banner->setVisible(true);
    // Changing the seed gives a new draw every chance to differ, so an unchanged emotion shows
    // that none was made.
    for (int seed = 1; seed < 10; ++seed) {
        host.random().seed(seed);
        banner->setupRight();
        EXPECT_FALSE(banner->isRight());
        EXPECT_EQ(banner->character().face()->currentAnimation(), emotion);
    }
    banner->hide();
    EXPECT_FALSE(banner->visible());
}

} // namespace
