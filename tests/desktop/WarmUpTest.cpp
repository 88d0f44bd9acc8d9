/*
 * Calls the GPU's warmUp until it returns false and checks through screenshots that this changes
 * no pixel of the picture already shown, that drawing into a texture afterwards still gives the
 * right colours, and that a lost context has the same number of builds to do again. Both tests
 * count through warmUpFully, whose cap makes a warm-up without end show up as a wrong count
 * instead of a hang.
 */
#include "scene/Image.h"
#include "scene/Quad.h"
#include "scene/TextureCanvas.h"
#include "support/graphics/GraphicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace desktop {
namespace {

using scene::Colour;
using support::isColour;

using support::BLUE;
using support::GREEN;
using support::RED;
/// More than there are kinds of draw to build.
constexpr int MAX_WARM_UPS = 100;

class WarmUpTest : public support::GraphicsFixture {
protected:
    GlGpu& gpu() { return media.desktop().gpu(); }

    /// How many calls of warmUp built something before it said that all were built.
    int warmUpFully() {
        // Starts at 1 so that the call which returns false is counted too: true, true, false gives
        // 3.
        int calls = 1;
        while (gpu().warmUp() && calls < MAX_WARM_UPS) {
            ++calls;
        }
        return calls;
    }
};

TEST_F(WarmUpTest, BuildingTheDrawsIntoTexturesLeavesEveryPictureAndTheNextDrawsAsTheyWere) {
    const scene::TexturePtr page = scene::Texture::fromBitmap(support::stripes({RED, GREEN, BLUE}, 10), {});
    stage.emplaceChild<scene::Image>(page);
    const platform::Bitmap before = media.screenshot();

    const int kinds = warmUpFully();
    EXPECT_GT(kinds, 1) << "the offscreen renderer is a software one";
    EXPECT_LT(kinds, MAX_WARM_UPS);
    EXPECT_FALSE(gpu().warmUp()) << "each kind is built once";
    const platform::Bitmap after = media.screenshot();
    EXPECT_TRUE(std::ranges::equal(before.pixels(), after.pixels()));

    // Made transparent and drawn into, as a portrait is, from a page with mipmaps.
    const scene::TexturePtr art = scene::Texture::fromBitmap(support::stripes({GREEN}, 8), {.mipmaps = true});
    {
        scene::TextureCanvas canvas(page);
        // The page has stripes 10 wide: red from 0, green from 10, blue from 20. Erasing 10 to 20
        // removes the green one, and the art, 8 wide, covers 20 to 28, so blue is still there at
        // 29.
        canvas.erase({10, 0, 10, 10});
        canvas.draw(*std::make_shared<scene::Image>(art), scene::Matrix::translation(20, 0));
    }
    const platform::Bitmap drawn = media.screenshot();
    EXPECT_TRUE(isColour(drawn.at(5, 5), RED));
    EXPECT_TRUE(isColour(drawn.at(15, 5), scene::BLACK)) << "erased";
    EXPECT_TRUE(isColour(drawn.at(25, 5), GREEN));
    EXPECT_TRUE(isColour(drawn.at(29, 5), BLUE));
    EXPECT_TRUE(isColour(drawn.at(35, 5), scene::BLACK));
}

TEST_F(WarmUpTest, ANewContextBuildsEveryKindAgain) {
    const int kinds = warmUpFully();
    media.loseContext();
    media.frame();
    EXPECT_EQ(warmUpFully(), kinds);
}

} // namespace
} // namespace desktop
