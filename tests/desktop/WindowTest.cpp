/*
 * Drives an offscreen window through a fixture and checks what reaches the application: frames,
 * resizes, activation, keys, errors and quitting, as well as the pixels shown. Input is handed to
 * the media object, and a call of frame or runMainLoop then delivers it to the Recorder, which
 * writes events into a log that the tests compare as text. The last test starts the real media
 * without a display in a process of its own.
 */
#include "desktop/media/MainLoop.h"
#include "desktop/media/MediaError.h"
#include "scene/Quad.h"
#include "support/graphics/GraphicsFixture.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace desktop {
namespace {

using support::isColour;

// Registers itself with the window of platform::media() on construction, so the media must exist
// before it. The log joins the events in the order they came, which lets one comparison check
// order and number together.
struct Recorder : platform::WindowListener {
    Recorder() { platform::media().window.addListener(*this); }

    void onFrame() override { atFrame(); }
    void onResize() override { log += "resize "; }
    void onActivate() override { log += "in "; }
    // Writes "? " if the host still counts as active while the listener is told of the loss, so a
    // wrong order of state and notice spoils the expected log.
    void onDeactivate() override { log += platform::host().activation().active() ? "? " : "out "; }
    void onKeyDown(const platform::KeyInput& input) override { key = input; }
    void onQuit() override { log += "quit "; }

    // Does nothing by default, because calling an empty std::function would throw on each frame.
    std::function<void()> atFrame = [] {};
    std::string log;
    platform::KeyInput key;
};

// The order of the members matters: they are built from top to bottom, so the host and the media
// are there before the window is looked up and the recorder registers.
class WindowTest : public ::testing::Test {
protected:
    support::TestHost host;
    support::OffscreenMedia media{host, PHONE_SCREEN, platform::PixelSize{400, 240}};
    platform::Window& window = platform::media().window;
    Recorder recorder;
};

TEST_F(WindowTest, LetterboxesTheStageAndMapsThePointerBack) {
    scene::Engine engine(nullptr, {0, 0, 640, 960});
    engine.stage().setStageSize(320, 480);
    engine.stage().emplaceChild<scene::Quad>(2000, 2000, 0xFF0000)->setX(-1000);
    engine.stage().emplaceChild<scene::Quad>(20, 20, 0x00FF00);
    engine.start();

    // The 320 x 480 stage fits the 400 x 240 window at a scale of 0.5, so it is 160 wide and
    // centred from 120 to 280. The red quad reaches far beyond the stage on both sides, so black
    // at 119 and 280 shows that the bars stay clear of it. The green one covers 10 pixels, up to
    // 130.
    const platform::Bitmap shot = media.screenshot();
    EXPECT_TRUE(isColour(shot.at(119, 5), 0x000000));
    EXPECT_TRUE(isColour(shot.at(120, 0), 0x00FF00));
    EXPECT_TRUE(isColour(shot.at(130, 5), 0xFF0000));
    EXPECT_TRUE(isColour(shot.at(279, 239), 0xFF0000));
    EXPECT_TRUE(isColour(shot.at(280, 239), 0x000000));

    scene::Wheel wheel;
    engine.stage().addEventListener(scene::Stage::WHEEL, [&](const scene::Wheel& turn) { wheel = turn; });
    media.movePointer({100, 400});
    media.wheel(-2);
    media.frame();
    EXPECT_EQ(engine.pointer(), (scene::Point{100, 400}));
    EXPECT_EQ(wheel.position, engine.pointer());
    EXPECT_EQ(wheel.delta, -2);
}

TEST_F(WindowTest, GivesKeysTheirCodesAndCharacters) {
    const platform::KeyInput keys[] = {{platform::key::SPACE, ' '}, {platform::key::BACKSPACE, 8},
                                       {platform::key::LEFT, 0},    {'D', 'd', true, false, true},
                                       {'D', 'D', false, true},     {0, '`'}};
    // One tuple lets a single comparison cover the five fields; a field that is not listed here
    // goes unchecked.
    const auto fields = [](const platform::KeyInput& k) {
        return std::tuple(k.keyCode, k.charCode, k.ctrl, k.shift, k.alt);
    };
    // The recorder keeps just the last key, so each key gets a frame and a check of its own.
    for (const platform::KeyInput& key : keys) {
        media.key(key);
        media.frame();
        EXPECT_EQ(fields(recorder.key), fields(key));
    }
}

TEST_F(WindowTest, FocusIsActivationOnlyForAnInstalledApplication) {
    // While the application is not installed, losing the focus leaves it active.
    media.setFocus(false);
    media.frame();
    EXPECT_TRUE(host.activation().active());

    host.device().installed = true;
    // The focus is already lost from above, yet the application is active, so the first true
    // changes nothing. The first false logs "out ", the repeated one nothing, and the last true
    // "in ".
    for (const bool focused : {true, false, false, true}) {
        media.setFocus(focused);
    }
    media.frame();
    EXPECT_EQ(recorder.log, "out in ");
}

TEST_F(WindowTest, AnEmulatedScreenTurnsWhenAsked) {
    window.setAspectRatio(platform::AspectRatio::Portrait);
    media.frame();
    window.setAspectRatio(platform::AspectRatio::Landscape);
    media.frame();
    EXPECT_EQ(window.fullScreenSize(), (platform::PixelSize{960, 640}));
    EXPECT_EQ(window.orientation(), platform::Orientation::RotatedRight);
    // One resize for two requests: asking for portrait changes nothing here, and only the turn to
    // landscape is reported.
    EXPECT_EQ(recorder.log, "resize ");
}

TEST_F(WindowTest, OpensWebAddressesAndNothingElse) {
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "", "https://example.org/a?b=c"}) {
        window.openUrl(url);
    }
    EXPECT_EQ(media.openedUrls(), std::vector<std::string>{"https://example.org/a?b=c"});
}

TEST_F(WindowTest, TheNativeLayerShowsWithoutASceneForAsLongAsItIsHeld) {
    // The returned handle keeps the picture on the screen, so it has to be stored. The lost
    // context between the two frames makes the layer draw its picture anew.
    auto picture = platform::media().nativeLayer.show(
        platform::NativePicture{support::stripes({0xFF0000, 0x00FF00}, 8), 0, 0, 600, 960, 160});
    media.frame();
    media.loseContext();
    media.frame();
    // The two stripes share a width of 600: red up to 300, green up to 600, and nothing at 610.
    EXPECT_TRUE(isColour(media.pixel({200, 900}), 0xFF0000));
    EXPECT_TRUE(isColour(media.pixel({590, 900}), 0x00FF00));
    EXPECT_TRUE(isColour(media.pixel({610, 900}), 0x000000));

    const auto box = platform::media().nativeLayer.show(
        platform::NativeTextBox{"Something\nwent wrong", 640, 480, 120, 0x0000FF, 0, 0.7});
    // A black backdrop at 0.7 leaves 0.3 of the red beneath: 0.3 * 255 is about 77, or 0x4D.
    EXPECT_TRUE(isColour(media.pixel({200, 440}), 0x4D0000));
    const platform::Bitmap shot = media.screenshot();
    // Neither stripe has any blue in it, so these pixels come from the text.
    EXPECT_GT(std::ranges::count_if(shot.pixels(), [](platform::Rgba pixel) { return pixel.b > 150; }), 1000);

    picture.reset();
    EXPECT_TRUE(isColour(media.pixel({200, 900}), 0x000000));
}

TEST_F(WindowTest, ErrorsGoToTheHandlerOrElseEndTheLoop) {
    recorder.atFrame = [] { throw std::runtime_error("broken"); };
    // Without a handler the exception leaves the frame; with one, both of the next two frames run
    // and hand over their error.
    EXPECT_THROW(media.frame(), std::runtime_error);
    int handled = 0;
    window.setUncaughtErrorHandler([&](const std::exception_ptr&) { ++handled; });
    media.frames(2);
    EXPECT_EQ(handled, 2);
}

TEST_F(WindowTest, SignalsAndClosingEndTheLoopByWayOfQuit) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Raised from within a frame, so the signal arrives while the loop is running. Each of the
        // three runs must return by itself and log one "quit ".
        recorder.atFrame = [signal] { std::raise(signal); };
        runMainLoop(media.desktop());
    }
    recorder.atFrame = [&] { media.closeWindow(); };
    runMainLoop(media.desktop());
    EXPECT_EQ(recorder.log, "quit quit quit ");
}

TEST_F(WindowTest, ASignalBreaksACallThatWaitsAndEndsTheNextLoopBeforeItsFirstFrame) {
    // Must stand before the thread sends its first signal, as the default action of SIGTERM would
    // end the whole test process.
    const QuitSignals quitSignals;
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    std::atomic<bool> returned = false;
    // The capture is evaluated on the creating thread, so reader is the thread that will block in
    // read, not the signaller. The signal is repeated because one that lands before the read has
    // begun does not interrupt it. 100 tries at 50 ms give up after about 5 s.
    std::thread signaller([&, reader = pthread_self()] {
        // Until the read gives up; should it never, a byte ends it, and the test fails instead of hanging.
        for (int tries = 0; !returned && tries < 100; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pthread_kill(reader, SIGTERM);
        }
        if (!returned) {
            [[maybe_unused]] const ssize_t written = ::write(pipe[1], "!", 1);
        }
    });
    char byte = 0;
    const ssize_t count = ::read(pipe[0], &byte, 1);
    // Saved at once, since join and close may change errno.
    const int error = errno;
    // Set before the join, or the signaller would go on until its tries run out.
    returned = true;
    signaller.join();
    close(pipe[0]);
    close(pipe[1]);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(error, EINTR);

    int frames = 0;
    recorder.atFrame = [&] { ++frames; };
    // The quit asked for before the loop began is remembered: the loop ends without a frame and
    // logs one quit, however many signals were sent.
    runMainLoop(media.desktop());
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(recorder.log, "quit ");
}

TEST(WindowDeathTest, WithoutADisplayItRefusesToStart) {
    const auto start = [] {
        // EXPECT_EXIT runs this in a child process, so the variables stay set for the other tests.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
            unsetenv(variable);
        }
        try {
            const DesktopMedia media;
        } catch (const MediaError& error) {
            std::fputs(error.what(), stderr);
            // Ends the child at once, without running exit handlers or static destructors. If the
            // media did start, the function would return and the test would fail.
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(start(), ::testing::ExitedWithCode(1), "^cannot reach a display[^\n]*$");
}

} // namespace
} // namespace desktop
