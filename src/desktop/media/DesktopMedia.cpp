#include "desktop/media/DesktopMedia.h"

#include "desktop/media/PngCodec.h"
#include "desktop/media/SoundCodec.h"
#include "foundation/util/ProcessorClock.h"
#include "platform/Host.h"

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace desktop {

namespace {

/// Pages of pictures and decoded tunes are megabytes each, and every screen makes and drops its own. Once one such
/// block is freed glibc raises the size from which it maps blocks apart, and puts later ones in the heap, where what
/// the next screen asks for fits the holes badly: a long game then grows by megabytes a race. Below this size blocks
/// stay in the heap; at it they always go back to the system when freed.
constexpr int SEPARATE_BLOCK_BYTES = 1 << 20;
/// Setting the size above also stops glibc from tuning the threshold at which the top of the heap shrinks, which
/// then stays at 128 kB: the heap would shrink after each frame that freed the software renderer's buffers for a draw
/// and fault their pages in again in the next, a millisecond a frame for a busy one. What stays free at the top still
/// goes back with the other free pages (below).
constexpr int KEPT_TOP_BYTES = 8 << 20;
/// Every thread that allocates gets an arena of its own, and each may keep that much at its top: the decoding threads
/// share one, whose blocks are few and mostly large enough to be mapped apart.
constexpr int ARENAS = 2;

/// Each picture reported becomes a texture page in the same frame, and the upload costs the main thread several
/// milliseconds a megapixel with software rendering. A screen's pages arrive together, so without a limit the map's
/// nine would stall one frame by a tenth of a second; this spreads them over a few frames at the cost of one page's
/// upload at most in each.
constexpr double PIXELS_RECEIVED_A_FRAME = 4.6e6;

/// Pictures go to the GPU premultiplied, which costs the decoding thread what the upload would cost the main one.
platform::Bitmap decodeForGpu(std::span<const std::uint8_t> bytes, const std::string& name) {
    platform::Bitmap bitmap = decodePng(bytes, name);
    bitmap.premultiply();
    return bitmap;
}

/// Blocks freed in the heap stay with it, each in the arena of the thread that took it, until glibc is asked to give
/// the whole pages among them back. A screen that goes frees megabytes of small blocks, and decoding threads leave
/// their arenas with holes; looking once a second costs a few microseconds, and the trim itself, beside the main
/// thread, up to tens of milliseconds after a screen has gone.
constexpr int FRAMES_BETWEEN_LOOKS = 60;
constexpr std::size_t FREE_BYTES_TO_RETURN = 4 << 20;
/// A frame whose own work took longer leaves the look to the next one with time to spare.
constexpr double BUSY_FRAME_SECONDS = 0.008;

/// After so many frames in a row that took less each, the GPU may build code for a later screen's draws in the time
/// left over. The launch's and a load's frames are rarely so quiet for long.
constexpr double QUIET_FRAME_SECONDS = 0.002;
constexpr int QUIET_FRAMES_BEFORE_WARM_UP = 20;

constexpr double BYTES_PER_PIXEL = 4;

double pixelsOf(const platform::Bitmap& bitmap) {
    return static_cast<double>(bitmap.width()) * bitmap.height();
}

bool keepBigBlocksApart() {
    return mallopt(M_MMAP_THRESHOLD, SEPARATE_BLOCK_BYTES) == 1 && mallopt(M_TRIM_THRESHOLD, KEPT_TOP_BYTES) == 1 &&
           mallopt(M_ARENA_MAX, ARENAS) == 1;
}

} // namespace

DesktopMedia::DesktopMedia(const MediaOptions& options)
    : _headless(options.headless),
      _surface(options.windowSize.value_or(options.screen.size), _headless),
      _window(_surface, options.screen, [this] { rebuildContext(); }),
      _nativeLayer(_gpu),
      _audio(_headless ? OpenAlAudio::Output::Loopback : OpenAlAudio::Output::Speakers),
      _images(*_decoding, decodeForGpu, pixelsOf, PIXELS_RECEIVED_A_FRAME,
              [this](platform::Bitmap&& bitmap) {
                  // A smaller picture lies in the heap, where freeing it costs next to nothing.
                  return pixelsOf(bitmap) * BYTES_PER_PIXEL < SEPARATE_BLOCK_BYTES
                             ? std::make_shared<platform::Bitmap>(std::move(bitmap))
                             : _freeing.share(std::move(bitmap));
              }),
      _sounds(*_decoding,
              [pool = std::weak_ptr(_decoding)](std::span<const std::uint8_t> bytes, const std::string& name) {
                  return decodeSound(bytes, name, pool);
              }),
      _scope({_window, _nativeLayer, _gpu, _audio, _images, _sounds}) {
    [[maybe_unused]] static const bool keptApart = keepBigBlocksApart();
    _gpu.useUploadContext([this](bool bind) { return _surface.bindUploadContext(bind); }, _headless);
}

void DesktopMedia::runFrame() {
    const double start = zintar::util::threadProcessorSeconds();
    _window.guard([] { platform::host().pump(); });
    _window.guard([this] { _images.pump(_headless); });
    _window.guard([this] { _gpu.deliverArrivals(); });
    _window.guard([this] { _sounds.pump(_headless); });
    _window.guard([this] { _audio.pump(); });
    _window.guard([this] { _window.pollEvents(); });
    paint([this] { _window.guard([this] { _window.sendFrame(); }); });
    const double frameSeconds = zintar::util::threadProcessorSeconds() - start;
    warmUpWhenQuiet(frameSeconds);
    returnFreeMemory(frameSeconds);
}

void DesktopMedia::warmUpWhenQuiet(double frameSeconds) {
    _quietFrames = frameSeconds < QUIET_FRAME_SECONDS ? _quietFrames + 1 : 0;
    if (_quietFrames >= QUIET_FRAMES_BEFORE_WARM_UP) {
        _quietFrames = 0;
        _window.guard([this] { _gpu.warmUp(); });
    }
}

void DesktopMedia::returnFreeMemory(double frameSeconds) {
    if (++_framesSinceLook < FRAMES_BETWEEN_LOOKS || frameSeconds > BUSY_FRAME_SECONDS) {
        return;
    }
    _framesSinceLook = 0;
    // Pages given back still count as free, so what counts is what was freed since.
    const std::size_t freeBytes = mallinfo2().fordblks;
    if (freeBytes >= _freeAtLastTrim + FREE_BYTES_TO_RETURN) {
        _trimmer.request();
        _freeAtLastTrim = freeBytes;
    } else {
        // Free blocks taken again since leave less behind.
        _freeAtLastTrim = std::min(_freeAtLastTrim, freeBytes);
    }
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
    _gpu.stopUploads();
    try {
        _surface.createContext();
    } catch (...) {
        // The error is told once, as it escapes; the frames go on without drawing until a rebuild succeeds.
        _gpu.loseContext();
        throw;
    }
    _gpu.adoptNewContext();
}

} // namespace desktop
