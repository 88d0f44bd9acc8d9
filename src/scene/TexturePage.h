#pragma once

#include "foundation/util/LiveCount.h"
#include "platform/Bitmap.h"

#include <atomic>
#include <functional>
#include <memory>

namespace platform {
class GpuTexture;
}

namespace scene {

struct TextureOptions {
    bool mipmaps = true;
    /// Coordinates beyond 0..1 wrap, within each region.
    bool repeat = false;
    /// Holds on to the bitmap, to restore the page after a lost context. Engine::setHandleLostContext asks the same of
    /// every page.
    bool keepPixels = false;
};

/// The one GPU picture behind any number of textures.
class TexturePage {
public:
    TexturePage(std::shared_ptr<const platform::Bitmap> bitmap, TextureOptions options);
    /// Sends the picture to the GPU beside the frames: the page is not to be drawn until it has arrived, and
    /// `onArrival` is called between frames once it has, unless the page has gone by then.
    TexturePage(std::shared_ptr<const platform::Bitmap> bitmap, TextureOptions options,
                std::function<void()> onArrival);
    ~TexturePage();

    /// Whether pages made from now on keep their pixels even if their options do not say so.
    static void setAllKeepPixels(bool keep);

    platform::PixelSize size() const { return _size; }
    /// Texels to a point.
    double scale() const { return _scale; }
    const TextureOptions& options() const { return _options; }
    /// Whether the page may be drawn; one that is drawn before waits for itself.
    bool arrived() const;

    /// After a lost context this uploads the kept pixels again, or transparent ones if none were kept.
    platform::GpuTexture& gpuTexture();

    /// Every page alive, which is every picture held on the GPU.
    static std::int64_t alive() { return zintar::util::LiveCount<TexturePage>::alive(); }
    /// The texels of every page alive, smaller mipmap levels left out.
    static std::int64_t aliveTexels() { return _aliveTexels.load(std::memory_order_relaxed); }

private:
    platform::PixelSize _size;
    double _scale;
    TextureOptions _options;
    std::unique_ptr<platform::GpuTexture> _gpuTexture;
    std::shared_ptr<const platform::Bitmap> _keptPixels;
    [[no_unique_address]] zintar::util::LiveCount<TexturePage> _liveCount;
    static inline std::atomic<std::int64_t> _aliveTexels{0};
};

} // namespace scene
