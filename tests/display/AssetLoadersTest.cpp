/*
 * Loads assets of each type from files held in memory, through the asset manager and with real
 * frames, and checks the data that comes out. A load names its type and file in one string, and a
 * page or a font picture brings in the description file of the same name beside it. Two tests
 * upload to the GPU between frames and check that an asset reports itself loaded only once its
 * picture is there. The last group feeds in missing or unreadable files and checks which file the
 * error names.
 */
#include "display/DisplayFixture.h"
#include "foundation/sound/Sound.h"
#include "scene/BitmapFont.h"
#include "scene/Image.h"
#include "support/host/Errors.h"

#include <gmock/gmock.h>

namespace zintar::display {
namespace {

using testing::HasSubstr;
using zintar::assets::Asset;

// The region is the right half of a page of two stripes, each 10 wide, so "blue" matches the
// second colour of page.png and other.png.
constexpr const char* PAGE_XML = R"(<TextureAtlas><SubTexture name="blue" x="10" y="0" width="10" height="10"/>
    </TextureAtlas>)";

class AssetLoadersTest : public DisplayFixture {
protected:
    AssetLoadersTest() {
        putStripes("page.png", {0xFF0000, 0x0000FF});
        host.files().put("page.xml", PAGE_XML);
        host.files().put("font.png", support::pngOf(platform::Bitmap(8, 20, platform::Rgba::of(0xFFFFFF))));
        host.files().put("font.fnt", support::blockFontXml("loaded"));
        host.files().put("beep.wav", support::wavOf(*support::steadySound(100)));
    }

    /// Requests the asset and runs frames until the batch is complete.
    std::shared_ptr<Asset> load(const std::string& uri) {
        auto asset = assets().requestAsset(uri);
        bool complete = false;
        // Added before beginLoad, so that a batch which completes at once is noticed too.
        assets().addEventListener(zintar::assets::AssetManager::LOADING_COMPLETE, [&] { complete = true; });
        assets().beginLoad();
        const bool done = media.runUntil([&] { return complete; }, 5);
        // The listener refers to a local variable, so it has to go before the function returns or
        // throws the error below.
        assets().removeEventListeners(zintar::assets::AssetManager::LOADING_COMPLETE);
        if (!done) {
            throw std::runtime_error("The load of '" + uri + "' never ended");
        }
        return asset;
    }

    zintar::assets::AssetManager& assets() { return app().assetManager(); }
};

TEST_F(AssetLoadersTest, EachTypeMakesItsOwnKindOfData) {
    const auto image = load("image:page.png");
    EXPECT_EQ(image->data<platform::Bitmap>()->width(), 20);

    const auto texture = load("texture;r:page.png");
    EXPECT_EQ(texture->data<scene::Texture>()->width(), 20);

    const auto page = load("texturepage:page.png");
    const scene::TexturePtr blue = page->data<scene::TextureAtlas>()->getTexture("blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->region(), (scene::Rect{10, 0, 10, 10}));
    // A reference to the live list, so the check on the font below sees the later fetches as well.
    const std::vector<std::string>& fetched = host.files().fetched;
    // Only the start is compared; what follows "nocache=" is left open.
    EXPECT_THAT(fetched, testing::Contains(testing::StartsWith("page.xml?nocache=")));

    const auto xml = load("xml:page.xml");
    EXPECT_EQ(platform::asText(*xml->data<platform::Bytes>()), PAGE_XML);

    const auto sound = load("sound:beep.wav");
    ASSERT_NE(sound->data<sound::Sound>(), nullptr);
    EXPECT_NEAR(sound->data<sound::Sound>()->lengthMs(), 100, 1);

    // The picture of a font has a fresh name each time; its description never has.
    const auto font = load("bmfont:font.png");
    EXPECT_THAT(fetched, testing::Contains("font.fnt"));
    EXPECT_EQ(scene::BitmapFont::find("loaded"), font->data<scene::BitmapFont>());
}

TEST_F(AssetLoadersTest, ATextureOrAPageEndsItsLoadOnlyOnceItHasArrivedOnTheGpu) {
    // Uploads between frames, one picture a frame, and not waited for.
    media.desktop().gpu().useUploadContext(nullptr, false, 1);
    putStripes("other.png", {0x00FF00, 0x0000FF});
    host.files().put("other.xml", PAGE_XML);
    // The second picture is wanted twice, once as a page and once as a texture, with the page
    // requested in between.
    const std::vector<std::shared_ptr<Asset>> requested{assets().requestAsset("texture:page.png"),
                                                        assets().requestAsset("texturepage:other.png"),
                                                        assets().requestAsset("texture;r:other.png")};
    int frame = 0;
    std::vector<int> loadedAt;
    for (std::size_t i = 0; i < requested.size(); ++i) {
        // isPage is copied into the listener because i has moved on by the time it runs. The check
        // sits inside the listener, as it is the moment of the LOADED event at which the picture
        // must have arrived.
        requested[i]->addEventListener(Asset::LOADED, [&, isPage = i == 1](Asset& loaded) {
            EXPECT_TRUE(isPage ? loaded.data<scene::TextureAtlas>()->getTexture("blue")->page()->arrived()
                               : loaded.data<scene::Texture>()->page()->arrived());
            loadedAt.push_back(frame);
        });
    }
    assets().beginLoad();
    // Ends after 10 frames at the latest, so a load that never completes fails the size check
    // instead of hanging.
    for (; frame < 10 && loadedAt.size() < requested.size(); ++frame) {
        media.frame();
    }
    for (const auto& asset : requested) {
        // The listeners refer to locals of this test, and the assets may outlive it.
        asset->removeEventListeners(Asset::LOADED);
    }
    // An assertion, since the next line reads the entries by index.
    ASSERT_EQ(loadedAt.size(), requested.size());
    // The entries are in order of arrival, not of request. Uploading everything in one frame would
    // make the first and the last equal.
    EXPECT_LT(loadedAt[0], loadedAt[2]) << "one picture a frame";
}

TEST_F(AssetLoadersTest, APageOfSeveralPicturesEndsItsLoadOnceAllHaveArrived) {
    media.desktop().gpu().useUploadContext(nullptr, false, 1);
    putStripes("sub/split_2.png", {0x00FF00});
    putStripes("sub/split_3.png", {0xFFFF00});
    putStripes("sub/split.png", {0xFF0000, 0x0000FF});
    // One atlas over three pictures: the one it is named after and two pages. Their paths are
    // relative to the description, so "split_2.png" is found as sub/split_2.png.
    host.files().put("sub/split.xml", R"(<TextureAtlas><SubTexture name="blue" x="10" y="0" width="10" height="10"/>
        <Page imagePath="split_2.png"><SubTexture name="green" x="0" y="0" width="10" height="10"/></Page>
        <Page imagePath="split_3.png"><SubTexture name="yellow" x="0" y="0" width="10" height="10"/></Page>
        </TextureAtlas>)");
    const auto page = load("texturepage:sub/split.png");
    const auto& atlas = *page->data<scene::TextureAtlas>();
    std::vector<std::shared_ptr<scene::TexturePage>> pictures;
    for (const char* name : {"blue", "green", "yellow"}) {
        ASSERT_NE(atlas.getTexture(name), nullptr) << name;
        pictures.push_back(atlas.getTexture(name)->page());
        EXPECT_TRUE(pictures.back()->arrived()) << name;
    }
    // Each name must lead to a picture of its own; drawing two of them below shows that they are
    // also the right ones.
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    stage.emplaceChild<scene::Image>(atlas.getTexture("green"));
    stage.emplaceChild<scene::Image>(atlas.getTexture("yellow"))->setX(10);
    EXPECT_EQ(row(5, {5, 15}), (std::vector<scene::Colour>{0x00FF00, 0xFFFF00}));
}

TEST_F(AssetLoadersTest, ADisposedFontIsNoLongerKnownByItsName) {
    const auto font = load("bmfont:font.png");
    ASSERT_NE(scene::BitmapFont::find("loaded"), nullptr);
    // Gives up the use that came with the request, which lets the purge dispose of the asset
    // although this test still holds a pointer to it.
    font->release();
    assets().purgeUnusedAssets();
    EXPECT_EQ(scene::BitmapFont::find("loaded"), nullptr);
}

struct BrokenFile {
    const char* uri;
    /// What the error must name.
    const char* named;
};

// The files of the base fixture are put in place first; this one adds files that each fail in one
// way: unreadable content, a missing description, a cut-off description, a missing second picture,
// or a region outside its picture.
class BrokenFileTest : public AssetLoadersTest, public testing::WithParamInterface<BrokenFile> {
protected:
    BrokenFileTest() {
        host.files().put("broken.png", "not a picture");
        host.files().put("broken.wav", "not a sound");
        putStripes("lost.png", {0xFFFFFF});
        putStripes("bad.png", {0xFFFFFF});
        host.files().put("bad.xml", "<TextureAtlas><SubTexture");
        host.files().put("bad.fnt", "<font><chars>");
        putStripes("half.png", {0xFFFFFF});
        host.files().put("half.xml", R"(<TextureAtlas><Page imagePath="half_2.png"/></TextureAtlas>)");
        putStripes("outside.png", {0xFFFFFF});
        // The picture is 10 wide, and the region would run from 5 to 15.
        host.files().put("outside.xml", R"(<TextureAtlas><SubTexture name="x" x="5" y="0" width="10" height="10"/>
            </TextureAtlas>)");
    }
};

TEST_P(BrokenFileTest, GivesAnErrorThatNamesTheFile) {
    EXPECT_THAT(support::errorOf([&] { load(GetParam().uri); }), HasSubstr(GetParam().named));
}

// Missing files are expected in quotes and with their exact name, which tells 'lost.xml' from the
// lost.png that was asked for. For files that exist but cannot be used, the name alone is enough.
INSTANTIATE_TEST_SUITE_P(
    AssetLoaders, BrokenFileTest,
    testing::Values(BrokenFile{"image:nowhere.png", "'nowhere.png'"}, BrokenFile{"texture:broken.png", "broken.png"},
                    BrokenFile{"texturepage:lost.png", "'lost.xml'"}, BrokenFile{"texturepage:bad.png", "bad.xml"},
                    BrokenFile{"texturepage:outside.png", "outside.xml"},
                    BrokenFile{"texturepage:half.png", "'half_2.png'"},
                    BrokenFile{"bmfont:nowhere.png", "'nowhere.png'"}, BrokenFile{"bmfont:lost.png", "'lost.fnt'"},
                    BrokenFile{"bmfont:bad.png", "bad.fnt"}, BrokenFile{"sound:broken.wav", "broken.wav"},
                    BrokenFile{"sound:nowhere.wav", "'nowhere.wav'"}));

} // namespace
} // namespace zintar::display
