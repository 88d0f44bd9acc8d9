/*
 * Drains SDL's event queue and passes each event of interest to the window's listeners as a
 * notice. Mouse positions are converted from window units to the game's screen, whose shape may
 * differ from the window's. The last pointer position and the state of the left button are kept
 * between events, so that wheel and leave notices have a position and repeated presses are
 * dropped. A quit request just sets a flag for the owner to read.
 */
#include "desktop/media/SdlWindow.h"

#include "desktop/media/SdlKeys.h"
#include "desktop/media/SdlSurface.h"
#include "platform/Host.h"

#include <SDL.h>

#include <utility>

namespace desktop {

using platform::WindowListener;
using Action = platform::PointerInput::Action;

SdlWindow::SdlWindow(SdlSurface& surface, Screen screen, std::function<void()> rebuildContext)
    : _surface(surface),
      _screen(screen),
      _rebuildContext(std::move(rebuildContext)),
      _urlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }),
      _hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {}

SdlWindow::~SdlWindow() = default;

platform::Orientation SdlWindow::orientation() const {
    // A square screen counts as upright.
    return _screen.size.width > _screen.size.height ? platform::Orientation::RotatedRight
                                                    : platform::Orientation::Default;
}

// Turns the screen by swapping its sides, 640x960 to 960x640. Listeners hear of it at the next
// pollEvents, not inside this call; offscreen the window keeps its size, so the flag does not
// depend on an SDL event.
void SdlWindow::setAspectRatio(platform::AspectRatio aspectRatio) {
    const bool isPortrait = orientation() == platform::Orientation::Default;
    if (isPortrait == (aspectRatio == platform::AspectRatio::Portrait)) {
        return;
    }
    std::swap(_screen.size.width, _screen.size.height);
    _surface.resize(_screen.size);
    _turned = true;
}

void SdlWindow::setCursor(platform::Cursor cursor) {
    // The choice is recorded even when the system has no hand cursor to show.
    if (std::exchange(_cursor, cursor) != cursor && _hand) {
        SDL_SetCursor(cursor == platform::Cursor::Button ? _hand.get() : SDL_GetDefaultCursor());
    }
}

bool SdlWindow::openUrl(const std::string& url) {
    // The desktop would open files and start programs just as readily.
    return (url.starts_with("https://") || url.starts_with("http://")) && _urlOpener(url);
}

void SdlWindow::pollEvents() {
    // Cleared before the notice, so a listener that turns the screen again gets another notice at
    // the next poll.
    if (std::exchange(_turned, false)) {
        notify(&WindowListener::onResize);
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
}

void SdlWindow::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        requestQuit();
        break;
    case SDL_WINDOWEVENT:
        handle(event.window);
        break;
    // SDL reports the first finger as the mouse, too.
    case SDL_MOUSEMOTION:
        movePointer(event.motion.x, event.motion.y);
        sendPointer(Action::Move);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event);
        break;
    case SDL_MOUSEWHEEL:
        // Uses the position of the last pointer event.
        notify(&WindowListener::onWheel, platform::WheelInput{event.wheel.y, _pointer.x, _pointer.y});
        break;
    case SDL_KEYDOWN:
        // Keys with neither a code nor a character, such as F1 or Shift alone, are dropped.
        if (const platform::KeyInput key = translateKey(event.key.keysym); key.keyCode != 0 || key.charCode != 0) {
            notify(&WindowListener::onKeyDown, key);
        }
        break;
    case SDL_RENDER_DEVICE_RESET:
        _rebuildContext();
        notify(&WindowListener::onContextCreated);
        break;
    default:
        break;
    }
}

void SdlWindow::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        notify(&WindowListener::onResize);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        // A drag goes on outside the window.
        if (!_pressed) {
            sendPointer(Action::Leave);
        }
        break;
    // SDL quits by itself only when the last window closes, and the uploads have a hidden one.
    case SDL_WINDOWEVENT_CLOSE:
        requestQuit();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setActive(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window. Forgetting the press lets the next one count, and
        // handleButton drops a late release.
        _pressed = false;
        sendPointer(Action::Leave);
        setActive(false);
        break;
    default:
        break;
    }
}

void SdlWindow::handleButton(const SDL_Event& event) {
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    // Other buttons return before the exchange and leave `_pressed` untouched. A press while
    // pressed, or a release without a press, changes nothing and is dropped.
    if (event.button.button != SDL_BUTTON_LEFT || std::exchange(_pressed, pressed) == pressed) {
        return;
    }
    movePointer(event.button.x, event.button.y);
    sendPointer(pressed ? Action::Press : Action::Release);
    if (!pressed && event.button.which == SDL_TOUCH_MOUSEID) {
        // A lifted finger does not hover.
        sendPointer(Action::Leave);
    }
}

void SdlWindow::setActive(bool active) {
    platform::Host& host = platform::host();
    if (host.device().installed && host.activation().active() != active) {
        // Set before the notice, so listeners that ask find the new state.
        host.activation().set(active);
        notify(active ? &WindowListener::onActivate : &WindowListener::onDeactivate);
    }
}

// Takes window units, the same as SdlSurface::size, not true pixels. An 800x600 screen in an
// 1800x1200 window covers 1600x1200 from x = 100, so x = 900 becomes 400. In the bars the result
// lies outside the screen: x = 0 becomes -50.
void SdlWindow::movePointer(int windowX, int windowY) {
    const platform::PixelRect area = letterbox(_screen.size, _surface.size());
    // The cast comes first to keep fractions that integer division would drop.
    _pointer.x = static_cast<double>(windowX - area.x) * _screen.size.width / area.width;
    _pointer.y = static_cast<double>(windowY - area.y) * _screen.size.height / area.height;
}

void SdlWindow::sendPointer(Action action) {
    _pointer.action = action;
    notify(&WindowListener::onPointer, _pointer);
}

} // namespace desktop
