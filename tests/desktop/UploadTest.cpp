#include "desktop/media/GlTexture.h"
#include "scene/Image.h"
#include "support/graphics/GraphicsFixture.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace desktop {
namespace {

using scene::Colour;
using scene::Texture;
using scene::TexturePtr;
using support::isColour;

using support::BLUE;
using support::GREEN;
using support::RED;

/// Sent pages as the game makes them, though here they are not waited for: each test chooses how they travel.
class UploadTest : public support::GraphicsFixture {
protected:
    static constexpr int FRAMES_TO_WAIT = 5000;

    GlGpu& gpu() { return media.desktop().gpu(); }

    void uploadOnAThread() {
        gpu().useUploadContext([this](bool bind) { return media.desktop().surface().bindUploadContext(bind); }, false);
        ASSERT_TRUE(gpu().uploadsAreThreaded());
    }

    /// Stripes of red, green and blue, `side` texels each, sent as a page that counts its arrivals.
    TexturePtr send(int side, int& arrivals, scene::TextureOptions options = {}) {
        return Texture::sentFromBitmap(support::stripes({RED, GREEN, BLUE}, side), options,
                                       [&arrivals] { ++arrivals; });
    }

    /// A thread takes the time that it takes, whatever the frames' clock says.
    bool runUntilArrived(const int& arrivals) {
        for (int frame = 0; frame < FRAMES_TO_WAIT && arrivals == 0; ++frame) {
            media.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return arrivals > 0;
    }

    static unsigned nameOf(const TexturePtr& page) {
        return static_cast<GlTexture&>(page->page()->gpuTexture()).name();
    }

    /// The stripes of a page of side 10 drawn at the stage's corner.
    void expectStripes() {
        const platform::Bitmap shot = media.screenshot();
        EXPECT_TRUE(isColour(shot.at(5, 5), RED));
        EXPECT_TRUE(isColour(shot.at(15, 5), GREEN));
        EXPECT_TRUE(isColour(shot.at(25, 5), BLUE));
        EXPECT_TRUE(isColour(shot.at(35, 5), scene::BLACK));
    }
};

TEST_F(UploadTest, APageSentToItsOwnThreadArrivesWholeAndIsCalledBackOnceBetweenFrames) {
    uploadOnAThread();
    int arrivals = 0;
    const TexturePtr page = send(10, arrivals);
    EXPECT_EQ(arrivals, 0) << "never during the call";
    ASSERT_TRUE(runUntilArrived(arrivals));
    EXPECT_TRUE(page->page()->arrived());
    stage.emplaceChild<scene::Image>(page);
    expectStripes();
    media.frames(2);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(UploadTest, APageDrawnBeforeItHasArrivedWaitsForItself) {
    // Between frames, and only a pixel's worth a frame, so that nothing arrives by itself before the screenshot.
    gpu().useUploadContext(nullptr, false, 1);
    int arrivals = 0;
    const TexturePtr page = send(10, arrivals);
    EXPECT_FALSE(page->page()->arrived());
    stage.emplaceChild<scene::Image>(page);
    expectStripes();
    EXPECT_TRUE(page->page()->arrived());
    media.frame();
    EXPECT_EQ(arrivals, 1);
}

TEST_F(UploadTest, WithoutAThreadAFrameMakesOnlyItsShareOfPixelsOrASinglePage) {
    constexpr double SHARE = 3 * 20 * 20;
    gpu().useUploadContext(nullptr, false, SHARE);
    std::vector<int> arrivals(4, 0);
    // A page of twice the share, two of a quarter and one of half: one frame each for the first and the last.
    const std::vector<TexturePtr> pages{send(40, arrivals[0]), send(10, arrivals[1]), send(10, arrivals[2]),
                                        send(20, arrivals[3])};
    const std::vector<std::vector<int>> expected{{1, 0, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}};
    for (const std::vector<int>& after : expected) {
        media.frame();
        EXPECT_EQ(arrivals, after);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i]->page()->arrived(), after[i] == 1) << "page " << i;
        }
    }
}

TEST_F(UploadTest, APageThatGoesBeforeArrivingIsNeverCalledBackAndLeavesNothing) {
    const std::int64_t before = scene::TexturePage::alive();
    for (const bool threaded : {true, false}) {
        if (threaded) {
            uploadOnAThread();
        } else {
            gpu().useUploadContext(nullptr, false, 1);
        }
        int gone = 0;
        int kept = 0;
        send(400, gone);
        const TexturePtr later = send(10, kept);
        ASSERT_TRUE(runUntilArrived(kept));
        media.frames(2);
        EXPECT_EQ(gone, 0) << (threaded ? "on a thread" : "between frames");
    }
    EXPECT_EQ(scene::TexturePage::alive(), before);
}

TEST_F(UploadTest, APageOnItsWayWhenTheContextIsLostIsStillCalledBackAndComesBackWhole) {
    uploadOnAThread();
    int arrivals = 0;
    std::vector<TexturePtr> pages;
    for (int i = 0; i < 8; ++i) {
        pages.push_back(send(i == 0 ? 10 : 400, arrivals, {.keepPixels = true}));
    }
    media.loseContext();
    ASSERT_TRUE(media.runUntil([&] { return arrivals == 8; }, 5));
    EXPECT_TRUE(gpu().uploadsAreThreaded()) << "the new context has an uploader of its own";
    stage.emplaceChild<scene::Image>(pages.front());
    expectStripes();
}

TEST_F(UploadTest, PagesLetGoAreEachDeletedOnceBesideTheFramesAndNoneIsLeft) {
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "uploads waited for" : "uploads on their own time");
        gpu().useUploadContext([this](bool bind) { return media.desktop().surface().bindUploadContext(bind); }, waits);
        int arrivals = 0;
        // Sent, and made at once, as the game's pages and the portraits' targets are; drawn, as the game's are before
        // their screen goes.
        std::vector<TexturePtr> old{send(10, arrivals), send(10, arrivals), send(400, arrivals),
                                    Texture::fromBitmap(support::stripes({RED, GREEN, BLUE}, 10))};
        ASSERT_TRUE(media.runUntil([&] { return arrivals == 3; }, 30));
        for (const TexturePtr& page : old) {
            stage.emplaceChild<scene::Image>(page);
        }
        media.screenshot();
        std::vector<unsigned> oldNames;
        std::ranges::transform(old, std::back_inserter(oldNames), nameOf);
        stage.removeChildren();
        old.clear();
        // Made while the others are still on their way out: a name deleted twice would take one of these with it.
        const std::vector<TexturePtr> fresh{Texture::fromBitmap(support::stripes({RED, GREEN, BLUE}, 10)),
                                            send(10, arrivals), send(10, arrivals)};
        ASSERT_TRUE(media.runUntil([&] { return arrivals == 5 && gpu().texturesBeingDeleted() == 0; }, 30));
        if (waits) {
            EXPECT_EQ(gpu().texturesBeingDeleted(), 0U);
        }
        for (const TexturePtr& page : fresh) {
            const unsigned name = nameOf(page);
            EXPECT_EQ(glIsTexture(name), GL_TRUE);
            std::erase(oldNames, name);
        }
        for (const unsigned name : oldNames) {
            EXPECT_EQ(glIsTexture(name), GL_FALSE) << "texture " << name;
        }
        for (const TexturePtr& page : fresh) {
            stage.removeChildren();
            stage.emplaceChild<scene::Image>(page);
            expectStripes();
        }
        stage.removeChildren();
    }
}

TEST_F(UploadTest, APageLetGoJustBeforeTheContextIsLostLeavesTheNextContextWhole) {
    uploadOnAThread();
    int arrivals = 0;
    TexturePtr gone = send(400, arrivals);
    ASSERT_TRUE(runUntilArrived(arrivals));
    gone.reset();
    media.loseContext();
    media.frame();
    EXPECT_EQ(gpu().texturesBeingDeleted(), 0U);
    const TexturePtr page = send(10, arrivals);
    ASSERT_TRUE(media.runUntil([&] { return arrivals == 2; }, 30));
    stage.emplaceChild<scene::Image>(page);
    expectStripes();
}

} // namespace
} // namespace desktop
