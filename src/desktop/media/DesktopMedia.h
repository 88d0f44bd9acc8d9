#pragma once

#include "desktop/media/BackgroundDecoder.h"
#include "desktop/media/DecodingPool.h"
#include "desktop/media/FreeingThread.h"
#include "desktop/media/GlGpu.h"
#include "desktop/media/GlNativeLayer.h"
#include "desktop/media/HeapTrimmer.h"
#include "desktop/media/OpenAlAudio.h"
#include "desktop/media/SdlSurface.h"
#include "desktop/media/SdlWindow.h"
#include "platform/Media.h"

#include <optional>

namespace desktop {

struct MediaOptions {
    Screen screen = DESKTOP_SCREEN;
    /// The screen's size unless given.
    std::optional<platform::PixelSize> windowSize;
    /// Draws offscreen, mixes into a loopback device and waits for decoding: the same run every time.
    bool headless = false;
};

/// The window, GPU and audio of a desktop. It is platform::media() for as long as it lives, and needs a host.
class DesktopMedia {
public:
    /// Throws MediaError when there is no display or no OpenGL ES 3.
    explicit DesktopMedia(const MediaOptions& options = {});

    /// One turn of the main loop: what the host has finished, input, then the frame. Errors go to the window's handler.
    void runFrame();
    /// Shows what `drawScene` draws, with the native layer over it.
    void paint(const std::function<void()>& drawScene);

    SdlSurface& surface() { return _surface; }
    SdlWindow& window() { return _window; }
    GlGpu& gpu() { return _gpu; }
    OpenAlAudio& audio() { return _audio; }
    HeapTrimmer& trimmer() { return _trimmer; }
    /// Where decoded pictures large enough to be blocks of their own are freed.
    FreeingThread& freeing() { return _freeing; }

private:
    void rebuildContext();
    /// Now and then, after a frame that took the main thread less than that long, gives the heap's free pages back to
    /// the system.
    void returnFreeMemory(double frameSeconds);
    /// Lends a quiet stretch of frames to the GPU's building of what later screens draw with, a piece at a time.
    void warmUpWhenQuiet(double frameSeconds);

    bool _headless;
    /// First, so that it stops last, once nothing is left to hand it anything.
    FreeingThread _freeing;
    /// Next, so that its threads have stopped before anything that they may reach goes. Shared with the long sounds,
    /// which may outlive it.
    std::shared_ptr<DecodingPool> _decoding = std::make_shared<DecodingPool>();
    SdlSurface _surface;
    GlGpu _gpu;
    SdlWindow _window;
    GlNativeLayer _nativeLayer;
    OpenAlAudio _audio;
    BackgroundDecoder<platform::Bitmap> _images;
    BackgroundDecoder<platform::Sound> _sounds;
    platform::MediaScope _scope;
    /// The first look comes a second in.
    int _framesSinceLook = 0;
    int _quietFrames = 0;
    std::size_t _freeAtLastTrim = 0;
    HeapTrimmer _trimmer;
};

} // namespace desktop
