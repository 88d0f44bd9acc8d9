#include "desktop/media/DesktopMedia.h"

#include "desktop/media/PngCodec.h"
#include "desktop/media/SoundCodec.h"
#include "platform/Host.h"

namespace desktop {

DesktopMedia::DesktopMedia(const MediaOptions& options)
    : _headless(options.headless),
      _surface(options.windowSize.value_or(options.screen.size), _headless),
      _window(_surface, options.screen, [this] { rebuildContext(); }),
      _nativeLayer(_gpu),
      _audio(_headless ? OpenAlAudio::Output::Loopback : OpenAlAudio::Output::Speakers),
      _images(decodePng),
      _sounds(decodeSound),
      _scope({_window, _nativeLayer, _gpu, _audio, _images, _sounds}) {}

void DesktopMedia::runFrame() {
    _window.guard([] { platform::host().pump(); });
    _window.guard([this] { _images.pump(_headless); });
    _window.guard([this] { _sounds.pump(_headless); });
    _window.guard([this] { _audio.pump(); });
    _window.guard([this] { _window.pollEvents(); });
    paint([this] { _window.guard([this] { _window.sendFrame(); }); });
}

void DesktopMedia::paint(const std::function<void()>& drawScene) {
    const platform::PixelSize pixels = _surface.drawableSize();
    _gpu.beginFrame(pixels, letterbox(_window.fullScreenSize(), pixels));
    drawScene();
    _nativeLayer.draw(_window.fullScreenSize());
    if (_gpu.screenWasDrawn() && !_headless) {
        _surface.present();
    }
}

void DesktopMedia::rebuildContext() {
    _surface.createContext();
    _gpu.adoptNewContext();
}

} // namespace desktop
