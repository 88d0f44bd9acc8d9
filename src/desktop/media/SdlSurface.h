#pragma once

#include "platform/Bitmap.h"

#include <memory>

struct SDL_Window;

namespace desktop {

/// SDL's video system with one window and its OpenGL ES 3 context.
class SdlSurface {
public:
    /// A window that is too large for the display shrinks to fit. Throws MediaError.
    SdlSurface(platform::PixelSize size, bool offscreen);
    ~SdlSurface();

    /// Replaces the context by a fresh one, and the uploads' context that shares its objects.
    void createContext();
    /// Makes the uploads' context current on the calling thread, or none with false; answers whether it could. That
    /// context has a hidden window of its own, as a window's surface may be current in one thread at a time.
    bool bindUploadContext(bool bind);
    void present();
    void resize(platform::PixelSize size);
    void setIcon(platform::Bitmap icon);

    /// In the units of mouse events.
    platform::PixelSize size() const;
    /// In true pixels, of which a high-DPI display has more.
    platform::PixelSize drawableSize() const;
    int refreshRate() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _uploadWindow;
    std::unique_ptr<void, void (*)(void*)> _uploadContext;
};

} // namespace desktop
