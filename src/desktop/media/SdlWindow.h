#pragma once

#include "desktop/media/Screen.h"
#include "platform/Window.h"

#include <functional>
#include <memory>

union SDL_Event;
struct SDL_Cursor;
struct SDL_WindowEvent;

namespace desktop {

class SdlSurface;

/// Shows a screen letterboxed in an SDL window, and turns SDL's events into the window's notices.
class SdlWindow final : public platform::Window {
public:
    /// `rebuildContext` is called when the GPU context was lost, before the listeners hear of it.
    SdlWindow(SdlSurface& surface, Screen screen, std::function<void()> rebuildContext);
    ~SdlWindow() override;

    platform::PixelSize fullScreenSize() const override { return _screen.size; }
    double dpi() const override { return _screen.dpi; }
    platform::Orientation orientation() const override;
    bool autoOrients() const override { return _autoOrients; }
    void setAutoOrients(bool autoOrients) override { _autoOrients = autoOrients; }
    void setAspectRatio(platform::AspectRatio aspectRatio) override;
    void setCursor(platform::Cursor cursor) override;
    bool openUrl(const std::string& url) override;
    void requestQuit() override { _quitRequested = true; }

    /// Hands on everything that has happened since the last call.
    void pollEvents();
    void sendFrame() { notify(&platform::WindowListener::onFrame); }
    void sendQuit() { notify(&platform::WindowListener::onQuit); }

    bool quitRequested() const { return _quitRequested; }
    platform::Cursor cursor() const { return _cursor; }
    /// Replaces the player's browser.
    void setUrlOpener(std::function<bool(const std::string& url)> opener) { _urlOpener = std::move(opener); }

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handleButton(const SDL_Event& event);
    void setActive(bool active);
    void movePointer(int windowX, int windowY);
    void sendPointer(platform::PointerInput::Action action);

    SdlSurface& _surface;
    Screen _screen;
    std::function<void()> _rebuildContext;
    std::function<bool(const std::string& url)> _urlOpener;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _hand;
    platform::Cursor _cursor = platform::Cursor::Auto;
    platform::PointerInput _pointer;
    bool _pressed = false;
    bool _autoOrients = true;
    bool _turned = false;
    bool _quitRequested = false;
};

} // namespace desktop
