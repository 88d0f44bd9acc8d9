/*
 * Drives the media one frame at a time in virtual time and turns a test's gestures into SDL
 * events. Input is merely queued here, so a gesture needs a frame after it, which taps and drags
 * run themselves. Stage points go through one conversion to window pixels, shared by the pointer
 * and the pixel checks. Pictures are drawn on demand with rasterising switched on for that one
 * drawing, and leave the clock alone.
 */
#include "support/graphics/OffscreenMedia.h"

#include "desktop/media/PngCodec.h"
#include "desktop/media/SdlKeys.h"
#include "foundation/util/ProcessorClock.h"
#include "scene/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace support {

using scene::Point;

namespace {

// SDL copies the event into its queue, so the address of this local parameter need not outlive the
// call.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushWindowEvent(SDL_WindowEventID what) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

Sint32 nearest(double value) {
    return static_cast<Sint32>(std::lround(value));
}

} // namespace

OffscreenMedia::OffscreenMedia(TestHost& host, desktop::Screen screen, std::optional<platform::PixelSize> windowSize)
    : _host(host), _media({screen, windowSize, true}) {
    setRasterising(false);
    _media.window().setUrlOpener([this](const std::string& url) {
        _openedUrls.push_back(url);
        return true;
    });
}

void OffscreenMedia::frame(double milliseconds) {
    _host.clock().advance(milliseconds);
    // The mixer takes whole sample frames, so the rounding error is carried over to keep sound and
    // clock together. If a frame were worth 735.5, it would mix 736 and carry -0.5, and the next
    // would mix 735.
    _unmixedFrames += milliseconds * desktop::OpenAlAudio::LOOPBACK_RATE / 1000;
    const int due = nearest(_unmixedFrames);
    _unmixedFrames -= due;
    _lastMix = _media.audio().mix(due);
    if (_recordingMix) {
        _recordedMix.insert(_recordedMix.end(), _lastMix.begin(), _lastMix.end());
    }
    if (!_watcher) {
        _media.runFrame();
        return;
    }
    const double start = zintar::util::threadProcessorSeconds() * 1000;
    _media.runFrame();
    _watcher(zintar::util::threadProcessorSeconds() * 1000 - start);
}

void OffscreenMedia::recordMix(bool on) {
    // Clears only on the change from off to on: asking again while recording keeps what is there,
    // and stopping leaves it to be read.
    if (on && !_recordingMix) {
        _recordedMix.clear();
    }
    _recordingMix = on;
}

void OffscreenMedia::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frame();
    }
}

void OffscreenMedia::run(double seconds) {
    // Rounds to whole frames: 0.02 seconds are 1.2 frames and run one, and 0.008 seconds run none.
    frames(nearest(seconds * 1000 / FRAME_MS));
}

bool OffscreenMedia::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before the first frame and again after the last. With 0.04 seconds,
    // `left` goes 40, 23.3, 6.7, -10: three frames run, and the condition has a fourth chance
    // before the answer is false. With 0 seconds it is asked once and no frame runs.
    for (double left = seconds * 1000; !condition(); left -= FRAME_MS) {
        if (left <= 0) {
            return false;
        }
        frame();
    }
    return true;
}

void OffscreenMedia::movePointer(Point to) {
    const Point pixel = toWindow(to);
    push({.motion = {.type = SDL_MOUSEMOTION, .x = nearest(pixel.x), .y = nearest(pixel.y)}});
}

void OffscreenMedia::press(Point at) {
    button(at, true);
}

void OffscreenMedia::release(Point at) {
    button(at, false);
}

void OffscreenMedia::tap(Point at) {
    // With no steps the loop in `drag` is skipped, and so is its division by `steps`.
    drag(at, at, 0);
}

void OffscreenMedia::drag(Point from, Point to, int steps) {
    press(from);
    frame();
    for (int step = 1; step <= steps; ++step) {
        // The factor 1.0 keeps the division from being one of integers, which would give 0 until
        // the last step. Step 3 of 10 lies at 0.3 of the way, and the last step lands on `to`.
        movePointer(from + (to - from) * (1.0 * step / steps));
        frame();
    }
    release(to);
    frame();
}

void OffscreenMedia::leaveWindow() {
    pushWindowEvent(SDL_WINDOWEVENT_LEAVE);
}

void OffscreenMedia::key(const platform::KeyInput& key) {
    push({.key = {.type = SDL_KEYDOWN, .keysym = desktop::toSdlKey(key)}});
}

void OffscreenMedia::wheel(int delta) {
    push({.wheel = {.type = SDL_MOUSEWHEEL, .y = delta}});
}

void OffscreenMedia::setFocus(bool focused) {
    pushWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void OffscreenMedia::closeWindow() {
    push({.type = SDL_QUIT});
}

void OffscreenMedia::loseContext() {
    push({.type = SDL_RENDER_DEVICE_RESET});
}

void OffscreenMedia::refuseContexts(bool refuse) {
    // A version of OpenGL ES that no driver offers.
    constexpr int NO_SUCH_VERSION = 9;
    // SDL reads this attribute when a context is created, so the present context is untouched, and
    // the refusal lasts until it is called off.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, refuse ? NO_SUCH_VERSION : 3);
}

platform::Bitmap OffscreenMedia::screenshot() {
    // Remembered so that a test which runs its frames rasterised still does so after a screenshot.
    const bool wasRasterising = _media.gpu().rasterising();
    setRasterising(true);
    _media.paint([this] {
        if (scene::Engine::exists()) {
            scene::Engine::current().draw();
        } else {
            _media.gpu().beginScreenPass({});
        }
    });
    setRasterising(wasRasterising);
    return _media.gpu().readWindow();
}

void OffscreenMedia::saveScreenshot(const std::filesystem::path& file) {
    // A bare name such as shot.png has an empty parent path; made absolute first, its parent is
    // the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    const std::vector<std::uint8_t> png = desktop::encodePng(screenshot());
    std::ofstream out;
    // Set before opening, so that a file that cannot be opened throws here instead of leaving a
    // stream that ignores the write.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
}

platform::Rgba OffscreenMedia::pixel(Point at) {
    const Point pixel = toWindow(at);
    // Truncated and not rounded, since a point at 10.7 lies within pixel 10.
    return screenshot().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

std::vector<int> OffscreenMedia::pixelsShownWithin(scene::Node& node, const std::vector<scene::Rect>& areas) {
    const platform::Bitmap shown = screenshot();
    // If the node was hidden already, hiding it changes nothing and it is left hidden at the end.
    const bool wasVisible = node.visible();
    node.setVisible(false);
    const platform::Bitmap hidden = screenshot();
    node.setVisible(wasVisible);
    std::vector<int> changed;
    for (const scene::Rect& area : areas) {
        const Point from = toWindow({area.x, area.y});
        const Point to = toWindow({area.right(), area.bottom()});
        // The corners are sorted, rounded outwards and clipped to the picture, with right and
        // bottom exclusive. An area from 10.4 to 12.2 covers pixels 10, 11 and 12; one wholly
        // outside the window gives an empty range and counts 0.
        const int left = std::max(0, static_cast<int>(std::floor(std::min(from.x, to.x))));
        const int top = std::max(0, static_cast<int>(std::floor(std::min(from.y, to.y))));
        const int right = std::min(shown.width(), static_cast<int>(std::ceil(std::max(from.x, to.x))));
        const int bottom = std::min(shown.height(), static_cast<int>(std::ceil(std::max(from.y, to.y))));
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += shown.at(x, y) == hidden.at(x, y) ? 0 : 1;
            }
        }
        changed.push_back(count);
    }
    return changed;
}

// Goes from the stage to screen units by the engine's transform, then into the part of the window
// that the letterbox leaves for the picture. If that part is 1600 x 1200 at the origin for a
// screen of 800 x 600, the screen point (400, 300) lands on pixel (800, 600).
Point OffscreenMedia::toWindow(Point point) {
    if (scene::Engine::exists()) {
        point = scene::Engine::current().stageToScreen().apply(point);
    }
    const platform::PixelSize screen = _media.window().fullScreenSize();
    const platform::PixelRect area = desktop::letterbox(screen, _media.surface().size());
    return {area.x + point.x * area.width / screen.width, area.y + point.y * area.height / screen.height};
}

void OffscreenMedia::button(Point at, bool down) {
    const Point pixel = toWindow(at);
    push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = SDL_BUTTON_LEFT,
                     .x = nearest(pixel.x),
                     .y = nearest(pixel.y)}});
}

} // namespace support
