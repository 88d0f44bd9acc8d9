/*
 * Checks what happens around the game itself: sizing the stage, holding the orientation, arranging
 * the splash screen, halting on an error, saving on quit and merging configuration files. The
 * sizing and orientation tests use a fake window whose answers the test sets. The StartUp tests
 * run a whole game through GameDriver and move it on by frames or seconds. The remaining tests
 * check a layout calculation and the built-in icon.
 */
#include "app/Config.h"
#include "app/Publisher.h"
#include "desktop/media/PngCodec.h"
#include "main/BubbleMain.h"
#include "models/Models.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "shell/App.h"
#include "shell/BuiltIn.h"
#include "support/game/GameDriver.h"
#include "support/host/Errors.h"

#include <gmock/gmock.h>

namespace {

using platform::AspectRatio;
using platform::PixelSize;
using support::Device;
using support::GameDriver;

/// A screen that reports whatever the test says, and never turns by itself.
struct FakeWindow : platform::Window {
    PixelSize fullScreenSize() const override { return size; }
    double dpi() const override { return dotsPerInch; }
    platform::Orientation orientation() const override { return reported; }
    bool autoOrients() const override { return turnsItself; }
    void setAutoOrients(bool on) override { turnsItself = on; }
    void setAspectRatio(AspectRatio ratio) override { requests.push_back(ratio); }
    void setCursor(platform::Cursor) override {}
    bool openUrl(const std::string&) override { return false; }
    void requestQuit() override {}

    // Listeners hear of frames only through this call, so a test decides exactly how many have
    // passed.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            notify(&platform::WindowListener::onFrame);
        }
    }

    PixelSize size;
    double dotsPerInch = 160;
    platform::Orientation reported = platform::Orientation::Default;
    bool turnsItself = true;
    // Requests are recorded but not carried out, which lets a test show that the screen refuses to
    // turn.
    std::vector<AspectRatio> requests;
};

TEST(StageSize, FollowsTheScreenOfAnInstalledApplicationOnly) {
    const struct {
        bool installed;
        PixelSize screen;
        double dpi;
        PixelSize viewport;
        PixelSize stage;
    } cases[] = {
        {true, {480, 800}, 240, {480, 800}, {351, 585}},  {true, {960, 600}, 160, {600, 960}, {366, 585}},
        {true, {640, 960}, 132, {960, 640}, {900, 600}},  {true, {640, 960}, 160, {960, 640}, {900, 600}},
        {false, {480, 800}, 240, {800, 600}, {800, 600}},
    };
    support::TestHost host;
    FakeWindow window;
    for (const auto& c : cases) {
        host.device().installed = c.installed;
        window.size = c.screen;
        window.dotsPerInch = c.dpi;
        const app::StageSizeCalculator size(window);
        EXPECT_EQ(size.portraitMode(), c.stage.height == 585);
        EXPECT_EQ((PixelSize{size.viewportWidth(), size.viewportHeight()}), c.viewport);
        EXPECT_EQ((PixelSize{size.stageWidth(), size.stageHeight()}), c.stage);
    }
}

TEST(OrientationKeeper, AsksAgainEverySixthFrameButNotDuringATurn) {
    support::TestHost host;
    host.device().installed = true;
    FakeWindow window;
    window.size = {960, 640};
    window.reported = platform::Orientation::RotatedLeft;
    const app::ForceAspectRatioHacks keeper(window, true);

    window.frames(2);
    EXPECT_FALSE(window.turnsItself);
    EXPECT_TRUE(window.requests.empty());
    // The first request comes on the third frame and the next on the ninth, six frames later.
    window.frames(6);
    EXPECT_THAT(window.requests, testing::ElementsAre(AspectRatio::Portrait));
    window.frames(1);
    EXPECT_EQ(window.requests.size(), 2U);

    // With Default reported the keeper holds back, though it would otherwise have asked again
    // within 20 frames.
    window.reported = platform::Orientation::Default;
    window.frames(20);
    EXPECT_EQ(window.requests.size(), 2U);
}

// At half size the title is 270 wide, which leaves 60 on either side of 390. The logo shrinks to
// 50.5 and lands on the whole pixel 170. The title is then 50 high, so the bar follows it after a
// gap of 10.
TEST(SplashLayout, AWideTitleShrinksEverything) {
    const auto layout = app::SplashLayout::arrange({390, 585}, {101, 101}, {540, 100});
    EXPECT_EQ(layout.componentScale, 0.5);
    EXPECT_EQ(layout.logoPos.x, 170);
    EXPECT_EQ(layout.logoPos.y, 222);
    EXPECT_EQ(layout.titlePos.x, 60);
    EXPECT_EQ(layout.titlePos.y, 282);
    EXPECT_EQ(layout.loadingBarPos.y, 342);
}

TEST(StartUp, TheFirstErrorHaltsTheGameAndIsReportedOnce) {
    for (const Device device : {Device::Desktop, Device::Phone}) {
        GameDriver game({.device = device, .crashBox = true});
        bool ranOn = false;
        app::App::juggler().delayCall([] { throw std::runtime_error("boom"); }, 0.1);
        app::App::juggler().delayCall([&] { ranOn = true; }, 0.5);
        // This timer does not run on the juggler, so it can still fire after the juggler has
        // stopped. Its error must not add a second line to the console.
        platform::Timer second(700, 1, [] { throw std::runtime_error("again"); });
        second.start();
        game.run(1);

        EXPECT_TRUE(game.main().crashed());
        EXPECT_FALSE(ranOn);
        EXPECT_EQ(game.soundsPlaying(), 0U);
        EXPECT_THAT(game.host().console().lines, testing::ElementsAre("boom"));
        EXPECT_EQ(game.host().extensions().calls.size(), device == Device::Phone ? 1U : 0U);
    }
}

TEST(StartUp, QuittingSavesWhatTheLastFrameChanged) {
    GameDriver game;
    app::Publisher::send(app::Publisher::GBL_SHUTDOWN_CLICKED);
    ASSERT_TRUE(game.desktop().window().quitRequested());
    // The change comes after the quit was requested, so the test passes only if saving waits for
    // the quit itself.
    models::Models::puzzleModule().setCoins(4321);
    game.desktop().window().sendQuit();
    EXPECT_EQ(app::App::instance(), nullptr);
    EXPECT_THAT(game.host().console().lines, testing::ElementsAre("Shutting down..."));

    game.restart();
    EXPECT_EQ(models::Models::puzzleModule().coins(), 4321);
}

TEST(StartUp, ListedConfigurationFilesMergeInOrder) {
    GameDriver game;
    game.host().device().debugBuild = true;
    game.host().files().put("a.cfg", R"({"x": 1, "y": 1, "dev": {"cheat": true}})");
    game.host().files().put("b.cfg", R"({"y": 2})");
    // Names are trimmed and blank lines skipped. The later file wins for y, which makes 1 x 10 +
    // 2.
    game.main().onConfigListLoaded(" a.cfg \r\n\n\tb.cfg");
    game.frames(3);
    EXPECT_EQ(app::Config::at("x").integer() * 10 + app::Config::at("y").integer(), 12);
    EXPECT_FALSE(app::Config::at("dev").exists());

    game.main().onConfigListLoaded("missing.cfg");
    // Only the frames are wrapped, because the failure appears while loading and not in the call
    // that lists the file.
    EXPECT_THAT(support::errorOf([&] { game.frames(3); }), testing::StartsWith("FATAL: Error loading 'missing.cfg'"));
}

TEST(WindowIcon, ReachesTheTaskBarInOnePiece) {
    // X carries the icon in one request of at most 65535 words: six of the request's own, the width and the height,
    // then a word a pixel. A longer one is dropped whole, and the window shows a blank icon.
    const platform::Bitmap icon = desktop::decodePng(app::builtInBytes(app::WindowIcon), "window icon");
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 64);
    // A square of 255 needs 65033 words and fits; one of 256 needs 65544 and does not.
    EXPECT_LE(6 + 2 + icon.width() * icon.height(), 65535);
}

} // namespace
