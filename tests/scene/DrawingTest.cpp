/*
 * Draws small scenes through the real graphics pipeline and compares single pixels, or whole
 * screenshots, with colours worked out by hand. The tests cover blending, clipping, atlas regions,
 * batching, drawing into textures and the recovery of textures after a lost context. Pixel checks
 * go through expectPixels, which takes a new screenshot and so draws the stage again; draw-call
 * counts read after it describe that drawing. Tests that lose the context call
 * Engine::setHandleLostContext first, because only textures made after it come back.
 */
#include "desktop/media/GlPipeline.h"
#include "scene/Image.h"
#include "scene/QuadBatch.h"
#include "scene/TextureAtlas.h"
#include "scene/TextureCanvas.h"
#include "support/graphics/GraphicsFixture.h"
#include "support/host/Errors.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>

namespace scene {
namespace {

using support::isColour;
using support::solidTexture;

using support::BLUE;
using support::GREEN;
using support::RED;

class DrawingTest : public support::GraphicsFixture {
protected:
    /// Red, green and blue squares of 20 points, at 2 texels to a point.
    static TextureAtlas makeAtlas(TextureOptions options = {}) {
        // With two texels to a point, the numbers in the XML are twice the sizes on the stage. The
        // trimmed region is a 20 by 20 square placed at (10, 20) in a frame of 50 by 40 points.
        return {Texture::fromBitmap(support::stripes({RED, GREEN, BLUE}, 40, 2), options), R"(<TextureAtlas>
            <SubTexture name="green" x="40" y="0" width="40" height="40"/>
            <SubTexture name="pair" x="0" y="0" width="80" height="40"/>
            <SubTexture name="trimmed" x="40" y="0" width="40" height="40"
                        frameX="-20" frameY="-40" frameWidth="100" frameHeight="80"/></TextureAtlas>)",
                "page.xml"};
    }

    struct Probe {
        int x;
        int y;
        Colour colour;
    };

    // One screenshot serves all the probes of a call, so they describe the same frame.
    void expectPixels(std::initializer_list<Probe> probes) {
        const platform::Bitmap shot = media.screenshot();
        for (const Probe& probe : probes) {
            EXPECT_TRUE(isColour(shot.at(probe.x, probe.y), probe.colour)) << "at " << probe.x << ", " << probe.y;
        }
    }
};

TEST_F(DrawingTest, TintsAndBlendsWithTheAlphaOfAllAncestors) {
    stage.setColour(BLUE);
    const auto group = stage.emplaceChild<Container>();
    group->setAlpha(0.5);
    // The yellow texel tinted red leaves pure red. Its alpha is 128/255 times the group's 0.5,
    // about 0.25, so over blue it gives 0x40 of red and leaves 0xBF of blue.
    const auto image = group->emplaceChild<Image>(solidTexture(10, 10, 0xFFFF00, 128));
    image->setColour(RED);
    const auto mirrored = stage.emplaceChild<Quad>(100, 10, RED);
    // Corners 1 and 3 are the right-hand ones. The negative scale turns the quad about its origin,
    // so x = 100 brings it back to 0 to 100 with green on the left. The centre of pixel 50 lies at
    // 50.5, where green has a share of 0.495, hence 0x817E00.
    mirrored->corner(1).colour = mirrored->corner(3).colour = GREEN;
    mirrored->setScaleX(-1);
    mirrored->setPosition(100, 20);
    expectPixels({{5, 5, 0x4000BF}, {15, 5, BLUE}, {0, 25, GREEN}, {50, 25, 0x817E00}, {99, 25, RED}});
}

TEST_F(DrawingTest, ClipsFollowTheirNodesAndNest) {
    const auto outer = stage.emplaceChild<Container>();
    outer->setPosition(100, 100);
    outer->setScale(2);
    // In pixels this clip runs from 100 to 140 both ways, because it is scaled and moved with its
    // node.
    outer->setClipRect(Rect{0, 0, 20, 20});
    const auto inner = outer->emplaceChild<Quad>(200, 200, RED);
    inner->setPosition(-50, -50);
    // The clip's left edge is 60 - 50 = 10 in the outer node, which is pixel 100 + 2 * 10 = 120.
    // Only the overlap of both clips shows: 120 to 139 across and 100 to 139 down.
    inner->setClipRect(Rect{60, 0, 200, 200});
    // Drawn after the clipped nodes and outside their clips, so it shows only if the clips end
    // with their nodes.
    stage.emplaceChild<Quad>(10, 10, GREEN);
    expectPixels({{120, 100, RED},
                  {139, 139, RED},
                  {119, 120, BLACK},
                  {140, 120, BLACK},
                  {130, 99, BLACK},
                  {130, 140, BLACK},
                  {5, 5, GREEN}});
}

TEST_F(DrawingTest, ATrimmedRegionKeepsItsSizeAndNeverShowsItsNeighbours) {
    const auto image = stage.emplaceChild<Image>(makeAtlas().getTexture("trimmed"));
    EXPECT_EQ(image->bounds(), (Rect{0, 0, 50, 40}));
    expectPixels({{10, 20, GREEN}, {29, 39, GREEN}, {9, 30, BLACK}, {30, 30, BLACK}, {20, 19, BLACK}});

    // A negative width reads the region from right to left. The transparent margin is mirrored
    // too: green moves from columns 10 to 29 to columns 20 to 39 of the 50.
    image->shape().setTexRect({1, 0, -1, 1});
    expectPixels({{20, 20, GREEN}, {39, 39, GREEN}, {19, 30, BLACK}, {40, 30, BLACK}, {30, 19, BLACK}});
}

TEST_F(DrawingTest, ARepeatingRegionWrapsWithinItselfWithoutSeams) {
    const auto image = stage.emplaceChild<Image>(makeAtlas({.repeat = true}).getTexture("pair"));
    image->resize(400, 60);
    // Ten repeats across 400 pixels and three down 60 give tiles of 40 by 20. Starting at 7.5,
    // half a tile in, puts the green half first.
    image->shape().setTexRect({7.5, -1, 10, 3});
    // Half transparency exposes the joins: tiles that overlapped would blend twice and come out
    // brighter, and a gap would show the black behind.
    image->setAlpha(0.5);
    const platform::Bitmap shot = media.screenshot();
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 400; ++x) {
            // An assertion that stops at the first bad pixel, instead of reporting up to 24000 of
            // them.
            ASSERT_TRUE(isColour(shot.at(x, y), x / 20 % 2 == 0 ? 0x008000 : 0x800000)) << x << ", " << y;
        }
    }
}

TEST_F(DrawingTest, SmoothingIsChosenPerImage) {
    const TexturePtr texture = Texture::fromBitmap(support::stripes({RED, GREEN}, 1));
    for (const Smoothing smoothing : {Smoothing::None, Smoothing::Bilinear}) {
        const auto image = stage.emplaceChild<Image>(texture);
        image->setSmoothing(smoothing);
        image->setScale(100);
        // The two images are 100 high and stand one above the other. At pixel 99 the plain one
        // still shows its red texel, while the smooth one is 0.495 of the way from the red texel's
        // centre to the green one's.
        image->setY(smoothing == Smoothing::None ? 0 : 100);
    }
    expectPixels({{99, 50, RED}, {99, 150, 0x817E00}});
}

TEST_F(DrawingTest, SeveralPagesShareADrawCallInTheirOrder) {
    const TexturePtr pages[] = {solidTexture(9, 9, RED), solidTexture(9, 9, GREEN), solidTexture(9, 9, BLUE),
                                solidTexture(9, 9), nullptr};
    const auto batch = stage.emplaceChild<QuadBatch>();
    for (int i = 0; i < 50; ++i) {
        // Each quad is 9 wide and starts one pixel after the last, so column 45 lies under quads
        // 37 to 45 and must show the last of them. Grouping the quads by texture would break that
        // order.
        batch->add(QuadShape::of({0, 0, 9, 9}, i % 5 == 4 ? 0xFFFF00 : WHITE), pages[i % 5], Matrix::translation(i, 0));
    }
    for (const bool split : {true, false}) {
        media.desktop().gpu().pipeline().setSplitsByTexture(split);
        expectPixels({{45, 4, RED}, {46, 4, GREEN}, {47, 4, BLUE}, {48, 4, WHITE}, {49, 4, 0xFFFF00}});
    }
    // This counts the last pass, with splitting off: four textures and untextured quads in one
    // call.
    EXPECT_EQ(media.drawCalls(), 1);

    // The batch already uses four textures; this one is the fifth, and the count rises to two.
    stage.emplaceChild<Image>(solidTexture(9, 9, 0x123456));
    expectPixels({{4, 4, 0x123456}, {46, 4, GREEN}});
    EXPECT_EQ(media.drawCalls(), 2);
}

TEST_F(DrawingTest, BothWaysOfDrawingGiveTheSamePicture) {
    // Stripes drawn turned, shrunk and grown, smoothly and not, where the level that a lookup takes shows.
    const TexturePtr pages[] = {Texture::fromBitmap(support::stripes({RED, GREEN, BLUE}, 8)),
                                Texture::fromBitmap(support::stripes({0xFFFF00, BLUE, WHITE, RED}, 3)),
                                solidTexture(16, 16, 0x808080, 128), nullptr};
    const auto batch = stage.emplaceChild<QuadBatch>();
    for (int i = 0; i < 120; ++i) {
        // Scales run from 0.2 to 1.7. The cycles of 31, 4, 7, 3 and 2 steps shift against each
        // other, which mixes scale, texture, tint, alpha and smoothing in many combinations.
        const double scale = 0.2 + 0.05 * (i % 31);
        const Matrix transform = Matrix::scaling(scale, scale)
                                     .then(Matrix::rotation(0.13 * i))
                                     .then(Matrix::translation(20 + (i * 53) % 700, 20 + (i * 37) % 500));
        batch->add(QuadShape::of({0, 0, 120, 90}, i % 7 == 0 ? 0x40C0FF : WHITE), pages[i % 4], transform,
                   i % 3 == 0 ? 0.6 : 1, i % 2 == 0 ? Smoothing::Bilinear : Smoothing::None);
    }
    std::vector<platform::Bitmap> shots;
    for (const bool split : {true, false}) {
        media.desktop().gpu().pipeline().setSplitsByTexture(split);
        shots.push_back(media.screenshot());
    }
    const std::span<const platform::Rgba> split = shots[0].pixels();
    const std::span<const platform::Rgba> whole = shots[1].pixels();
    ASSERT_EQ(split.size(), whole.size());
    const auto black = [](platform::Rgba pixel) { return pixel == platform::Rgba::of(0x000000); };
    // Two black pictures would match as well, so at least half of the picture has to be covered
    // for the comparison to mean something.
    EXPECT_LT(std::ranges::count_if(split, black), std::ssize(split) / 2) << "too little was drawn to tell";
    // Differences are counted and reported as one number, not pixel by pixel.
    std::size_t different = 0;
    for (std::size_t i = 0; i < split.size(); ++i) {
        different += split[i] == whole[i] ? 0 : 1;
    }
    EXPECT_EQ(different, 0U) << "pixels of " << split.size();
}

/// Sets the switch to a GPU's way of drawing before the media are made, and puts it back after.
class ForcedGpuPath {
public:
    ForcedGpuPath() {
        if (const char* value = std::getenv(desktop::GlPipeline::FORCE_GPU_PATH)) {
            // Copied into a string, because the setenv call below may invalidate the pointer that
            // getenv returned.
            _previous = value;
        }
        setenv(desktop::GlPipeline::FORCE_GPU_PATH, "1", 1);
    }
    // A copy would restore the environment a second time, from its own destructor.
    ForcedGpuPath(const ForcedGpuPath&) = delete;
    ForcedGpuPath& operator=(const ForcedGpuPath&) = delete;
    ~ForcedGpuPath() {
        // An empty optional means the variable was not set at all, so it is removed again; one
        // that was set but empty is put back as empty.
        if (_previous) {
            setenv(desktop::GlPipeline::FORCE_GPU_PATH, _previous->c_str(), 1);
        } else {
            unsetenv(desktop::GlPipeline::FORCE_GPU_PATH);
        }
    }

private:
    std::optional<std::string> _previous;
};

/// The base comes first, so that the switch is set when the fixture's media are made.
class ForcedGpuPathTest : private ForcedGpuPath, public DrawingTest {};

TEST_F(ForcedGpuPathTest, ASoftwareRendererDrawsABatchOfPagesInOneCallThroughANewContext) {
    // Has to come before the textures are made, or they would not return in the second pass.
    Engine::setHandleLostContext(true);
    const TexturePtr pages[] = {solidTexture(9, 9, RED), solidTexture(9, 9, GREEN), solidTexture(9, 9, BLUE),
                                solidTexture(9, 9)};
    const auto batch = stage.emplaceChild<QuadBatch>();
    for (int i = 0; i < 40; ++i) {
        batch->add(QuadShape::of({0, 0, 9, 9}, i % 5 == 4 ? 0xFFFF00 : WHITE), i % 5 == 4 ? nullptr : pages[i % 5],
                   Matrix::translation(i, 0));
    }
    for (const bool anew : {false, true}) {
        if (anew) {
            // Losing the context is not enough: the frame after it makes the new one and restores
            // the textures.
            media.loseContext();
            media.frame();
        }
        // The counter keeps running across frames, so only the difference tells what this one
        // screenshot cost.
        const int before = media.desktop().gpu().pipeline().glDrawCalls();
        expectPixels({{35, 4, RED}, {36, 4, GREEN}, {37, 4, BLUE}, {38, 4, WHITE}, {39, 4, 0xFFFF00}});
        EXPECT_EQ(media.desktop().gpu().pipeline().glDrawCalls() - before, 1) << (anew ? "in a new context" : "");
    }
}

TEST_F(DrawingTest, OnlyQuadsThatCanShowAreSent) {
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    constexpr double FAR = std::numeric_limits<double>::infinity();
    const struct {
        Point corner;
        double alpha;
        bool sent;
    } cases[] = {
        {{10, 10}, 1, true},
        {{NOT_A_NUMBER, 10}, 1, false},
        {{10, NOT_A_NUMBER}, 1, false},
        // Mapped to the target, infinity times the nothing of an upright transform has no value.
        {{FAR, 10}, 1, false},
        {{100, 10}, 1, true},
        {{10, 10}, 0, false},
        {{10, 10}, NOT_A_NUMBER, false},
    };
    for (const auto& one : cases) {
        stage.removeChildren();
        const auto quad = stage.emplaceChild<Quad>(10, 10, RED);
        // Corner 3 starts at (10, 10), so the first case leaves the quad as it was, and the others
        // move that one corner or change the alpha.
        quad->corner(3).position = one.corner;
        quad->setCornerAlphas(one.alpha);
        // Wholly beside the target, whether it moves or not.
        stage.emplaceChild<Quad>(10, 10)->setPosition(-20, 0);
        stage.emplaceChild<Quad>(10, 10)->setPosition(0, 700);
        const auto turned = stage.emplaceChild<Quad>(10, 10);
        turned->setRotation(1);
        turned->setX(900);
        media.frame();
        EXPECT_EQ(media.desktop().gpu().counts().quads, one.sent ? 1 : 0)
            << one.corner.x << ", " << one.corner.y << " at " << one.alpha;
    }
}

TEST_F(DrawingTest, MoreQuadsThanOneDrawHoldsAreAllDrawn) {
    const auto batch = stage.emplaceChild<QuadBatch>();
    for (int i = 0; i < 20000; ++i) {
        // Fills 100 rows of 200 one-pixel quads. Pixels (183, 81) and (184, 81) belong to quads
        // 16383 and 16384, on either side of 65536 corners at four to a quad; (199, 99) is the
        // very last quad.
        batch->add(QuadShape::of({0, 0, 1, 1}, RED), nullptr, Matrix::translation(i % 200, i / 200));
    }
    expectPixels({{0, 0, RED}, {183, 81, RED}, {184, 81, RED}, {199, 99, RED}});
}

TEST_F(DrawingTest, DrawingIntoARegionLeavesTheRestOfThePage) {
    const TextureAtlas atlas = makeAtlas();
    {
        TextureCanvas canvas(atlas.getTexture("green"));
        // The rectangle is far wider than the region, which spans points 20 to 40 of the page.
        // Only rows 10 to 19 inside it become transparent; red at 19 and blue at 40 must survive.
        canvas.erase({-50, 10, 200, 10});
        // Placed 10 points into the region, so on the page the white strip starts at 30 and has to
        // stop at 40.
        canvas.draw(*std::make_shared<Quad>(200, 5), Matrix::translation(10, 0));
    }
    stage.setColour(0x404040);
    stage.emplaceChild<Image>(atlas.texture());
    const auto small = stage.emplaceChild<Image>(atlas.texture());
    // The shrunken copy must show the change as well: its pixel (7, 104) corresponds to page point
    // (30, 18), within the erased strip.
    small->setScale(0.25);
    small->setY(100);
    expectPixels({{19, 15, RED},
                  {25, 2, GREEN},
                  {35, 2, WHITE},
                  {35, 7, GREEN},
                  {30, 15, 0x404040},
                  {40, 2, BLUE},
                  {40, 15, BLUE},
                  {7, 104, 0x404040}});
}

TEST_F(DrawingTest, KeptPagesComeBackAfterALostContext) {
    // Made before lost contexts are handled, so this texture is not kept and its place is black
    // afterwards.
    stage.emplaceChild<Image>(solidTexture(10, 10, RED));
    Engine::setHandleLostContext(true);
    stage.emplaceChild<Image>(solidTexture(10, 10, GREEN))->setX(10);
    const TexturePtr drawn = Texture::empty(10, 10, 2);
    stage.emplaceChild<Image>(drawn)->setX(20);
    // An empty texture comes back without its contents, so they are drawn again whenever a context
    // is created. The listener has not run by the first check, which therefore finds black.
    engine.addEventListener(Engine::CONTEXT_CREATED,
                            [&] { TextureCanvas(drawn).draw(*std::make_shared<Quad>(10, 10, BLUE), {}); });
    expectPixels({{5, 5, RED}, {15, 5, GREEN}, {25, 5, BLACK}});

    media.loseContext();
    media.frame();
    expectPixels({{5, 5, BLACK}, {15, 5, GREEN}, {25, 5, BLUE}});
}

TEST_F(DrawingTest, AContextThatCannotBeMadeAgainIsToldOnceAndDrawsNothingUntilOneIs) {
    Engine::setHandleLostContext(true);
    stage.emplaceChild<Image>(solidTexture(10, 10, GREEN));
    expectPixels({{5, 5, GREEN}});
    std::vector<std::string> told;
    media.desktop().window().setUncaughtErrorHandler([&](const std::exception_ptr& error) {
        // Rethrowing is the way to read an exception_ptr; errorOf then yields its message.
        told.push_back(support::errorOf([&] { std::rethrow_exception(error); }));
    });

    // Refusal has to be in force before the loss, since the next frame already tries to make a
    // context.
    media.refuseContexts(true);
    media.loseContext();
    media.frame();
    // Pages made, drawn into and sent meanwhile are made again in the next context.
    stage.emplaceChild<Image>(solidTexture(10, 10, RED))->setX(10);
    const TexturePtr drawn = Texture::empty(10, 10, 2);
    TextureCanvas(drawn).draw(*std::make_shared<Quad>(10, 10, BLUE), {});
    bool arrived = false;
    const auto sent =
        platform::media().gpu.sendTexture(std::make_shared<platform::Bitmap>(4, 4), true, [&] { arrived = true; });
    media.frames(3);
    // The callback runs even without a context, so code waiting for the upload does not hang; the
    // lost flag tells that there is nothing to draw with.
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(sent->lost());
    expectPixels({{5, 5, BLACK}, {15, 5, BLACK}});
    // Several frames have passed without a context, yet the error was reported once.
    ASSERT_EQ(told.size(), 1U);
    EXPECT_TRUE(told[0].starts_with("the graphics driver does not offer OpenGL ES 3")) << told[0];

    media.refuseContexts(false);
    // Another loss followed by a frame brings the new context now that it is allowed, and both
    // images return, including the one made in between.
    media.loseContext();
    media.frame();
    expectPixels({{5, 5, GREEN}, {15, 5, RED}});
    EXPECT_EQ(told.size(), 1U);
}

TEST_F(DrawingTest, ARegionOfAFurtherPictureDrawsFromThatPicture) {
    constexpr const char* xml =
        R"(<TextureAtlas imagePath="p.png"><SubTexture name="red" x="0" y="0" width="5" height="5"/>
        <Page imagePath="p_2.png"><SubTexture name="blue" x="5" y="0" width="5" height="5"/></Page></TextureAtlas>)";
    // Names only the further pictures; the atlas's own p.png is not in the list.
    EXPECT_EQ(morePictures(xml, "p.xml"), std::vector<std::string>{"p_2.png"});
    // The textures are given in the order of the pictures: the atlas's own first, then one for
    // each Page.
    const TextureAtlas atlas({solidTexture(10, 10, RED), solidTexture(10, 10, BLUE)}, xml, "p.xml");
    stage.emplaceChild<Image>(atlas.getTexture("red"));
    stage.emplaceChild<Image>(atlas.getTexture("blue"))->setX(10);
    expectPixels({{2, 2, RED}, {12, 2, BLUE}, {17, 2, BLACK}});
}

TEST_F(DrawingTest, ABadAtlasNamesItsFile) {
    // An unknown region name is no error and gives null, unlike the broken atlases below.
    EXPECT_EQ(makeAtlas().getTexture("missing"), nullptr);
    // The last two lack attributes or reach too far: a region at x = 1 with width 4 ends at 5,
    // beyond a page of 4 texels.
    for (const char* xml :
         {"", "<TextureAtlas><Sub", "<font/>", R"(<TextureAtlas><SubTexture name="a" x="1"/></TextureAtlas>)",
          R"(<TextureAtlas><SubTexture name="a" x="1" y="0" width="4" height="4"/></TextureAtlas>)"}) {
        const auto load = [&] { TextureAtlas(solidTexture(4, 4), xml, "ui.xml"); };
        EXPECT_TRUE(support::errorOf(load).starts_with("ui.xml: ")) << xml;
    }
    // The XML names a further picture, but only one texture is handed over.
    const auto onMissingPicture = [] {
        TextureAtlas(solidTexture(4, 4),
                     R"(<TextureAtlas><Page imagePath="b.png"><SubTexture name="a" x="0" y="0" width="4" height="4"/>
                        </Page></TextureAtlas>)",
                     "ui.xml");
    };
    EXPECT_NE(support::errorOf(onMissingPicture).find("missing"), std::string::npos);
    // A further picture lies beside the atlas, never elsewhere.
    for (const char* name : {"", "../b.png", "sub/b.png"}) {
        const std::string xml = std::string("<TextureAtlas><Page imagePath=\"") + name + "\"/></TextureAtlas>";
        EXPECT_TRUE(support::errorOf([&] { morePictures(xml, "ui.xml"); }).starts_with("ui.xml: ")) << name;
    }
}

} // namespace
} // namespace scene
