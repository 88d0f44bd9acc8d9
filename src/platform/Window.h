#pragma once

#include "platform/Bitmap.h"
#include "platform/Input.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight };
enum class AspectRatio { Portrait, Landscape };
enum class Cursor { Auto, Button };

/// Hears from the window between addListener and removeListener, or its own end.
class WindowListener {
public:
    WindowListener() = default;
    WindowListener(const WindowListener&) = delete;
    WindowListener& operator=(const WindowListener&) = delete;
    virtual ~WindowListener();

    virtual void onFrame() {}
    virtual void onResize() {}
    /// Only an installed application is told that it has come to the front or left it.
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onPointer(const PointerInput&) {}
    virtual void onKeyDown(const KeyInput&) {}
    virtual void onWheel(const WheelInput&) {}
    /// The GPU context was made anew, and every texture of the old one is lost.
    virtual void onContextCreated() {}
    /// The player or the system ends the program; no frame follows.
    virtual void onQuit() {}

private:
    friend class Window;

    class Window* _window = nullptr;
};

/// The native stage: a screen of fixed units, unscaled and measured from its top-left corner, which the host fits into
/// whatever really shows it.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    /// In screen units: an emulated device's pixels, or 800 x 600.
    virtual PixelSize fullScreenSize() const = 0;
    virtual double dpi() const = 0;
    virtual Orientation orientation() const = 0;
    virtual bool autoOrients() const = 0;
    virtual void setAutoOrients(bool autoOrients) = 0;
    /// Asks a device to turn its screen; onResize tells when it has.
    virtual void setAspectRatio(AspectRatio aspectRatio) = 0;
    virtual void setCursor(Cursor cursor) = 0;
    /// Opens an http or https address in the player's browser; false if it could not.
    virtual bool openUrl(const std::string& url) = 0;
    /// Ends the program after this frame, by way of onQuit.
    virtual void requestQuit() = 0;

    /// Listeners hear in the order of adding. One added during a notice first hears the next.
    void addListener(WindowListener& listener);
    void removeListener(WindowListener& listener);

    using ErrorHandler = std::function<void(std::exception_ptr error)>;

    /// Gets every error that escapes a frame, input, timer or load callback. Without a handler they end the main loop.
    void setUncaughtErrorHandler(ErrorHandler handler) { _errorHandler = std::move(handler); }
    /// Runs a step of the main loop under that handler.
    void guard(const std::function<void()>& step);

protected:
    template <class... Arguments>
    void notify(void (WindowListener::*notice)(const Arguments&...), const Arguments&... arguments) {
        const Notifying notifying(*this);
        for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) {
            if (WindowListener* listener = _listeners[i]) {
                (listener->*notice)(arguments...);
            }
        }
    }

private:
    /// Keeps the places in the list fixed while it is walked.
    class Notifying {
    public:
        explicit Notifying(Window& window);
        ~Notifying();

    private:
        Window& _window;
    };

    std::vector<WindowListener*> _listeners;
    int _notifying = 0;
    ErrorHandler _errorHandler;
};

} // namespace platform
