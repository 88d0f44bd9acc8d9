/*
 * Checks texture pages that are put together or drawn on at run time. DynamicTexturePage copies
 * part pictures into the named slots of a template picture and merges their regions into one
 * atlas; TextureRenderer draws display objects into one region of a loaded page. Small
 * single-coloured pictures are written to the test's file store, loaded through the asset manager,
 * shown on the stage and probed pixel by pixel. The grey stage shows wherever a page is empty or
 * ends.
 */
#include "display/DisplayFixture.h"
#include "display/DynamicTexturePage.h"
#include "display/TextureRenderer.h"
#include "scene/Image.h"
#include "scene/Quad.h"
#include "support/host/Errors.h"

#include <gmock/gmock.h>

namespace zintar::display {
namespace {

using support::isColour;

constexpr scene::Colour RED = 0xFF0000;
constexpr scene::Colour GREEN = 0x00FF00;
constexpr scene::Colour BLUE = 0x0000FF;
constexpr scene::Colour GREY = 0x404040;

class TexturePagesTest : public DisplayFixture {
protected:
    TexturePagesTest() {
        // Unlike every picture used here, so a grey probe means that nothing was drawn there.
        stage.setColour(GREY);
        // A red template of 40 x 20 with its own region "face", a slot for the hair and one for the hat that runs
        // off the picture.
        host.files().put("template.png", support::pngOf(platform::Bitmap(40, 20, platform::Rgba::of(RED))));
        host.files().put("template.xml", R"(<TextureAtlas>
            <SubTexture name="face" x="0" y="0" width="20" height="20"/>
            <SubTexture name="hair" x="20" y="0" width="10" height="10"/>
            <SubTexture name="hat" x="35" y="10" width="10" height="10"/></TextureAtlas>)");
        // The hair is larger than its slot, the hat smaller.
        host.files().put("parts/hair.png", support::pngOf(platform::Bitmap(20, 20, platform::Rgba::of(GREEN))));
        // The region is 5 wide, but its frame makes it 7, so the tests can tell the two widths
        // apart after the copy.
        host.files().put("parts/hair.xml", R"(<TextureAtlas>
            <SubTexture name="fringe" x="2" y="0" width="5" height="5" frameX="-1" frameY="0" frameWidth="7"
                        frameHeight="5"/></TextureAtlas>)");
        host.files().put("parts/hat.png", support::pngOf(platform::Bitmap(5, 5, platform::Rgba::of(BLUE))));
        // The hat brings a region called "face" too, as the template does. Taken from the hat it
        // would end up at {35, 10, 1, 1}, so the region found shows which of the two wins.
        host.files().put("parts/hat.xml", R"(<TextureAtlas>
            <SubTexture name="brim" x="0" y="0" width="5" height="5"/>
            <SubTexture name="face" x="0" y="0" width="1" height="1"/></TextureAtlas>)");
        host.files().put("parts/shoe.png", support::pngOf(platform::Bitmap(5, 5)));
        // Has no slot in the template; it serves the test for that error.
        host.files().put("parts/shoe.xml", "<TextureAtlas/>");
    }

    // Loads the template and parts and waits until the atlas exists. The order matters: initialize
    // makes the requests and beginLoad starts them. It throws where a test would use ASSERT,
    // because that macro works only in functions that return nothing.
    std::shared_ptr<DynamicTexturePage> compose(std::vector<std::string> parts, bool handleLostContext = false) {
        auto page = std::make_shared<DynamicTexturePage>("template.png", parts, handleLostContext);
        page->initialize(app().assetManager());
        app().assetManager().beginLoad();
        if (!media.runUntil([&] { return page->getTextureAtlas() != nullptr; }, 5)) {
            throw std::runtime_error("The page was never composed");
        }
        // Holds the page until the end of the test, whatever the caller does with its pointer.
        _pages.push_back(page);
        return page;
    }

    void expectPixels(std::initializer_list<std::tuple<int, int, scene::Colour>> probes) {
        // One screenshot serves all the probes, so they describe the same frame.
        const platform::Bitmap shot = media.screenshot();
        for (const auto& [x, y, colour] : probes) {
            EXPECT_TRUE(isColour(shot.at(x, y), colour)) << "at " << x << ", " << y;
        }
    }

private:
    std::vector<std::shared_ptr<DynamicTexturePage>> _pages;
};

TEST_F(TexturePagesTest, EachPartIsCopiedIntoItsSlotAndClippedToItsPictureAndTheSlot) {
    const auto page = compose({"parts/hair.png", "parts/hat.png"});
    stage.emplaceChild<scene::Image>(page->getTextureAtlas()->texture());
    // The hair slot runs from 20 to 30 and 0 to 10, so only that much of the 20 x 20 picture is
    // copied. The hat slot starts at (35, 10) and passes the template's right edge at 40; its 5 x
    // 5 picture fills 35 to 40 and 10 to 15, and below that the template stays red.
    expectPixels({{25, 5, GREEN},
                  {29, 9, GREEN},
                  {31, 5, RED},
                  {25, 11, RED},
                  {36, 11, BLUE},
                  {39, 14, BLUE},
                  {37, 16, RED},
                  {34, 11, RED},
                  {41, 11, GREY}});

    const scene::TexturePtr fringe = page->getTexture("fringe");
    ASSERT_NE(fringe, nullptr);
    // A part's regions move with its slot: 20 + 2 = 22 across. The width of 7 comes from the
    // frame, not from the region.
    EXPECT_EQ(fringe->region(), (scene::Rect{22, 0, 5, 5}));
    EXPECT_EQ(fringe->width(), 7);
    EXPECT_EQ(page->getTexture("brim")->region(), (scene::Rect{35, 10, 5, 5}));
    // The template's regions come last, and its slots are no regions at all.
    EXPECT_EQ(page->getTexture("face")->region(), (scene::Rect{0, 0, 20, 20}));
    EXPECT_EQ(page->getTexture("hair"), nullptr);
    EXPECT_EQ(page->getTexture("hat"), nullptr);
    // The sources are released once the page is composed.
    app().assetManager().purgeUnusedAssets();
    // The page is still alive here, so it holds on to none of the files it was made from.
    EXPECT_EQ(app().assetManager().assetCount(), 0U);
}

TEST_F(TexturePagesTest, PagesOfOneTemplateLoadedTogetherEachComposeInAPictureOfTheirOwn) {
    // As a race's figures are, all in the one load.
    std::vector<std::shared_ptr<DynamicTexturePage>> pages;
    // Both pages make their requests before the load begins, so they share one load and one
    // template file.
    for (const char* part : {"parts/hair.png", "parts/hat.png"}) {
        pages.push_back(std::make_shared<DynamicTexturePage>("template.png", std::vector<std::string>{part}, false));
        pages.back()->initialize(app().assetManager());
    }
    app().assetManager().beginLoad();
    ASSERT_TRUE(media.runUntil([&] { return pages[0]->getTextureAtlas() && pages[1]->getTextureAtlas(); }, 5));
    stage.emplaceChild<scene::Image>(pages[0]->getTextureAtlas()->texture());
    stage.emplaceChild<scene::Image>(pages[1]->getTextureAtlas()->texture())->setY(100);
    // Each page shows its own part and a plain red slot where the other has its part. With one
    // shared picture, both parts would appear in both.
    expectPixels({{25, 5, GREEN}, {36, 11, RED}, {25, 105, RED}, {36, 111, BLUE}});
    app().assetManager().purgeUnusedAssets();
    EXPECT_EQ(app().assetManager().assetCount(), 0U);
}

TEST_F(TexturePagesTest, APartWithoutASlotIsAnError) {
    // The missing slot comes to light during composing, so the error passes out through the wait
    // in compose. The slot is looked up by the part's file name without folder and ending.
    EXPECT_EQ(support::errorOf([&] { compose({"parts/hair.png", "parts/shoe.png"}); }),
              "Template 'template.xml' has no slot 'shoe'");
}

TEST_F(TexturePagesTest, AComposedPageComesBackWithANewContextOnlyIfItKeptItsPicture) {
    // The flag decides whether the page can draw itself again in a new context. The hair must come
    // back too, not just the template; the page without the flag leaves the grey stage showing.
    const auto kept = compose({"parts/hair.png"}, true);
    const auto dropped = compose({"parts/hair.png"}, false);
    stage.emplaceChild<scene::Image>(kept->getTextureAtlas()->texture());
    stage.emplaceChild<scene::Image>(dropped->getTextureAtlas()->texture())->setY(100);
    media.loseContext();
    media.frame();
    expectPixels({{5, 5, RED}, {25, 5, GREEN}, {5, 105, GREY}});
}

// Adds a loaded page with three squares, whose atlas has one region over the middle square, and a
// renderer to draw into it.
class TextureRendererTest : public TexturePagesTest {
protected:
    TextureRendererTest() {
        // Red, green and blue squares of 10 texels; the renderer draws into the green one.
        host.files().put("board.png", support::pngOf(*support::stripes({RED, GREEN, BLUE}, 10)));
        host.files().put("board.xml", R"(<TextureAtlas>
            <SubTexture name="slot" x="10" y="0" width="10" height="10"/></TextureAtlas>)");
        page = app().assetManager().requestAsset("texturepage:board.png");
        app().assetManager().beginLoad();
        // EXPECT is used because ASSERT cannot return from a constructor.
        EXPECT_TRUE(media.runUntil([&] { return page->loaded(); }, 5));
        atlas = page->data<scene::TextureAtlas>();
        const auto image = stage.emplaceChild<scene::Image>(atlas->texture());
        // Each texel becomes 4 x 4 pixels, and without smoothing the colours do not mix at the
        // borders, so a probe may sit close to one.
        image->setScale(4);
        image->setSmoothing(scene::Smoothing::None);
    }

    ~TextureRendererTest() override { renderer.dispose(); }

    std::shared_ptr<zintar::assets::Asset> page;
    std::shared_ptr<scene::TextureAtlas> atlas;
    TextureRenderer renderer;
};

TEST_F(TextureRendererTest, DrawsIntoItsRegionAloneAndKeepsTheRestOfALoadedPage) {
    renderer.setTexture(atlas->getTexture("slot"));
    // Beginning and ending without drawing must leave the page as it was, the slot included.
    renderer.beginRender();
    renderer.endRender();
    expectPixels({{20, 20, RED}, {60, 20, GREEN}, {100, 20, BLUE}});

    scene::Quad face(100, 100, 0xFFFF00);
    // Its own position and scale must neither affect the drawing nor be changed by it.
    face.setPosition(7, 9);
    face.setScale(3);
    renderer.beginRender();
    // Coordinates count from the slot's corner, so this empties the slot and leaves the red and
    // blue squares alone.
    renderer.clear(0, 0, 10, 10);
    // Placed at (2, 2) and scaled to 50 x 50, the face is far larger than the 10 x 10 slot and is
    // cut at its edges. Pixel (60, 6) is row 1 of the slot and still empty, (60, 10) is row 2 and
    // yellow, (78, 38) is the slot's last texel, and (82, 20) is already the blue square.
    renderer.render(face, 2, 2, 0.5, 0.5);
    renderer.endRender();
    EXPECT_EQ(face.x(), 7);
    EXPECT_EQ(face.scaleX(), 3);
    // The page is drawn four times its size: the slot runs from 40 to 80.
    expectPixels({{36, 20, RED},
                  {42, 20, GREY},
                  {60, 6, GREY},
                  {60, 10, 0xFFFF00},
                  {78, 38, 0xFFFF00},
                  {82, 20, BLUE},
                  {60, 42, GREY}});
}

// The calls must come in the order setTexture, beginRender, render, endRender. Skipping the
// texture or the beginning raises an error that says which.
TEST_F(TextureRendererTest, DrawsOnlyBetweenBeginAndEnd) {
    scene::Quad face(10, 10);
    EXPECT_EQ(support::errorOf([&] { renderer.beginRender(); }), "The texture renderer has no texture");
    renderer.setTexture(atlas->getTexture("slot"));
    EXPECT_EQ(support::errorOf([&] { renderer.render(face, 0, 0, 1, 1); }),
              "The texture renderer draws only between beginRender and endRender");
}

} // namespace
} // namespace zintar::display
