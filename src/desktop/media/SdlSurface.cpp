/*
 * Starts SDL's video system, opens the window and keeps two OpenGL ES contexts, one for drawing
 * and one for uploads from another thread. Construction goes from video to window to contexts, and
 * destruction runs the other way by member order. The contexts can be remade later while both
 * windows stay. Sizes asked for pass through the same fitting step at creation and on resizing,
 * except that an offscreen surface keeps its size.
 */
#include "desktop/media/SdlSurface.h"

#include "desktop/media/Hushed.h"
#include "desktop/media/MediaError.h"
#include "desktop/media/Screen.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace desktop {

namespace {

constexpr const char* OFFSCREEN_DRIVER = "offscreen";
constexpr int USUAL_REFRESH_RATE = 60;
constexpr int SMALLEST_SIDE = 240;
/// Room for the window's title bar and borders.
constexpr int DECORATION = 64;

// Call it straight after the SDL call that failed, as a later one may replace SDL's error text.
[[noreturn]] void fail(const std::string& what) {
    throw MediaError(what + " (" + SDL_GetError() + ")");
}

// Needs a running video system: before that SDL names no driver and returns null, which a
// string_view cannot take.
bool isOffscreen() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == OFFSCREEN_DRIVER;
}

// Leaves the size alone offscreen, when the display's bounds are unknown, or when it fits.
// Otherwise 640x960 on a usable 1364x784 is fitted into 1300x720 and becomes 480x720.
platform::PixelSize fitToDisplay(platform::PixelSize size) {
    SDL_Rect usable{};
    if (isOffscreen() || SDL_GetDisplayUsableBounds(0, &usable) != 0 ||
        (size.width <= usable.w && size.height <= usable.h)) {
        return size;
    }
    const platform::PixelRect fitted = letterbox(size, {usable.w - DECORATION, usable.h - DECORATION});
    return {fitted.width, fitted.height};
}

SDL_Window* createWindow(platform::PixelSize wanted) {
    // SDL chooses the window's pixel format from these attributes, so they must be set before the
    // window is created. They stay in force for the upload window and both contexts.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const platform::PixelSize size = fitToDisplay(wanted);
    SDL_Window* window =
        SDL_CreateWindow("Plimbo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        fail("cannot open a window with OpenGL ES 3");
    }
    if (!isOffscreen()) {
        SDL_SetWindowMinimumSize(window, SMALLEST_SIDE, SMALLEST_SIDE);
    }
    return window;
}

} // namespace

SdlSurface::Video::Video(bool offscreen) {
    if (offscreen) {
        // The override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
    }
    // Must be read before SDL_Init. It is also true when the offscreen driver was requested just
    // above, so only an offscreen driver that SDL picked by itself is refused below.
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Leaves SIGINT and SIGTERM alone, which SDL would otherwise turn into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that focuses the window also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (const Hushed hushed; SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail("cannot reach a display");
    }
    // Finding no display, SDL would carry on where nobody can see it.
    if (isOffscreen() && !driverWasChosen) {
        // A constructor that throws gets no destructor call, so SDL is shut down by hand.
        SDL_Quit();
        throw MediaError("cannot reach a display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    // Keys are commands here, so no input method may hold them back.
    SDL_StopTextInput();
}

SdlSurface::Video::~Video() {
    SDL_Quit();
}

SdlSurface::SdlSurface(platform::PixelSize size, bool offscreen)
    : _video(offscreen),
      _window(createWindow(size), SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext),
      _uploadWindow(nullptr, SDL_DestroyWindow),
      _uploadContext(nullptr, SDL_GL_DeleteContext) {
    createContext();
}

SdlSurface::~SdlSurface() = default;

void SdlSurface::createContext() {
    _uploadContext.reset();
    // Emptied first, since a reset with the new context would create that one before deleting the
    // old.
    _context.reset();
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) {
        fail("the graphics driver does not offer OpenGL ES 3");
    }
    // Applies to the current context, which creating one has just made the main one; 1 waits for
    // the display's refresh.
    SDL_GL_SetSwapInterval(1);
    if (!_uploadWindow) {
        _uploadWindow.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    }
    if (!_uploadWindow) {
        return;
    }
    // Without it uploads are made in the main context.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    // Shares objects with whichever context is current, so the main one must still be current
    // here.
    _uploadContext.reset(SDL_GL_CreateContext(_uploadWindow.get()));
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Creating the upload context made it current, so the main one is put back for drawing.
    SDL_GL_MakeCurrent(_window.get(), _context.get());
}

bool SdlSurface::bindUploadContext(bool bind) {
    if (!_uploadContext) {
        return false;
    }
    return SDL_GL_MakeCurrent(_uploadWindow.get(), bind ? _uploadContext.get() : nullptr) == 0;
}

void SdlSurface::present() {
    SDL_GL_SwapWindow(_window.get());
}

void SdlSurface::resize(platform::PixelSize size) {
    // An offscreen surface keeps the pixels that it was made with.
    if (!isOffscreen()) {
        const platform::PixelSize fitted = fitToDisplay(size);
        SDL_SetWindowSize(_window.get(), fitted.width, fitted.height);
    }
}

void SdlSurface::setIcon(platform::Bitmap icon) {
    // The surface borrows the pixels of `icon`, which lives until the return; SDL takes its own
    // copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels().data(), icon.width(), icon.height(), 32,
                                                              4 * icon.width(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

platform::PixelSize SdlSurface::size() const {
    platform::PixelSize size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

platform::PixelSize SdlSurface::drawableSize() const {
    platform::PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

int SdlSurface::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // The rate is 0 when SDL does not know it, or when the query fails and leaves `mode` zeroed.
    return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

} // namespace desktop
