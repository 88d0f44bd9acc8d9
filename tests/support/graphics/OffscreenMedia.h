#pragma once

#include "desktop/media/DesktopMedia.h"
#include "scene/Geometry.h"
#include "scene/Node.h"
#include "support/host/TestHost.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace support {

/// The real window, GPU and audio, run offscreen in the host's virtual time. Input goes in as SDL events and takes
/// effect in the next frame. Positions are points of the stage, or screen units while there is no engine.
class OffscreenMedia {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    /// The window has the screen's size unless another is given, such as twice that for sharp screenshots.
    explicit OffscreenMedia(TestHost& host, desktop::Screen screen = desktop::DESKTOP_SCREEN,
                            std::optional<platform::PixelSize> windowSize = std::nullopt);

    /// Moves the clock and the audio on, then runs one frame.
    void frame(double milliseconds = FRAME_MS);
    /// Called after every frame with the processor time that the main thread spent on it, in milliseconds: the game's
    /// own frame, without the mixing that a sound card's thread would do.
    void watchFrames(std::function<void(double milliseconds)> watcher) { _watcher = std::move(watcher); }
    void frames(int count);
    void run(double seconds);
    /// Runs frames until the condition holds; false if it still does not after that many seconds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Off at first, as software rendering is slow: frames then do all their work but the filling of pixels.
    /// Screenshots are always rasterised.
    void setRasterising(bool rasterising) { _media.gpu().setRasterising(rasterising); }

    void movePointer(scene::Point to);
    void press(scene::Point at);
    void release(scene::Point at);
    /// A press, a frame, a release and a frame.
    void tap(scene::Point at);
    /// A press, one move a frame and a release.
    void drag(scene::Point from, scene::Point to, int steps = 10);
    void leaveWindow();
    void key(const platform::KeyInput& key);
    void key(int keyCode) { key(platform::KeyInput{keyCode}); }
    /// Where the pointer last was.
    void wheel(int delta);
    void setFocus(bool focused);
    void closeWindow();
    /// The next frame begins in a new GL context.
    void loseContext();
    /// While on, a new context cannot be made, as when the driver refuses one.
    void refuseContexts(bool refuse);

    /// The whole window, drawn afresh without moving time on.
    platform::Bitmap screenshot();
    /// As PNG. Makes the folder if need be.
    void saveScreenshot(const std::filesystem::path& file);
    /// Each call draws afresh; take one screenshot to look at many pixels.
    platform::Rgba pixel(scene::Point at);
    /// For each area of the stage, how many of its pixels change when `node` hides: none where nothing of it shows.
    /// Time stands still meanwhile.
    std::vector<int> pixelsShownWithin(scene::Node& node, const std::vector<scene::Rect>& areas);
    /// Of the last frame or screenshot.
    int drawCalls() { return _media.gpu().counts().drawCalls; }

    /// What was mixed during the last frame, left and right alternating.
    const std::vector<float>& lastMix() const { return _lastMix; }
    /// From now on every frame's mix is kept, in one piece, until recording stops; starting again begins afresh.
    void recordMix(bool on);
    const std::vector<float>& recordedMix() const { return _recordedMix; }
    std::size_t soundsPlaying() { return _media.audio().playingCount(); }
    platform::Cursor cursor() { return _media.window().cursor(); }
    /// No browser is started.
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }

    desktop::DesktopMedia& desktop() { return _media; }

private:
    scene::Point toWindow(scene::Point point);
    void button(scene::Point at, bool down);

    TestHost& _host;
    desktop::DesktopMedia _media;
    double _unmixedFrames = 0;
    std::vector<float> _lastMix;
    bool _recordingMix = false;
    std::vector<float> _recordedMix;
    std::vector<std::string> _openedUrls;
    std::function<void(double milliseconds)> _watcher;
};

} // namespace support
