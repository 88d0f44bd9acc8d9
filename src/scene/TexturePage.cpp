/*
 * Keeps one picture on the GPU, uploads it again when the context was lost, and adds its texels to
 * a running total for as long as the page lives.
 */
#include "scene/TexturePage.h"

#include "platform/Gpu.h"
#include "platform/Media.h"

namespace scene {

namespace {

bool allKeepPixels = false;

// Widens before multiplying, so that the product is computed in 64 bits.
std::int64_t texels(platform::PixelSize size) {
    return static_cast<std::int64_t>(size.width) * size.height;
}

} // namespace

TexturePage::TexturePage(std::shared_ptr<const platform::Bitmap> bitmap, TextureOptions options)
    : _size{bitmap->width(), bitmap->height()},
      _scale(bitmap->scale()),
      _options(options),
      _gpuTexture(platform::media().gpu.createTexture(*bitmap, options.mipmaps)) {
    if (options.keepPixels || allKeepPixels) {
        // Moving is fine here because the initialisers above have finished with the bitmap.
        // Otherwise the page's reference to it ends with the constructor.
        _keptPixels = std::move(bitmap);
    }
    _aliveTexels.fetch_add(texels(_size), std::memory_order_relaxed);
}

TexturePage::TexturePage(std::shared_ptr<const platform::Bitmap> bitmap, TextureOptions options,
                         std::function<void()> onArrival)
    : _size{bitmap->width(), bitmap->height()},
      _scale(bitmap->scale()),
      _options(options),
      _gpuTexture(platform::media().gpu.sendTexture(bitmap, options.mipmaps, std::move(onArrival))) {
    if (options.keepPixels || allKeepPixels) {
        _keptPixels = std::move(bitmap);
    }
    _aliveTexels.fetch_add(texels(_size), std::memory_order_relaxed);
}

TexturePage::~TexturePage() {
    _aliveTexels.fetch_sub(texels(_size), std::memory_order_relaxed);
}

void TexturePage::setAllKeepPixels(bool keep) {
    allKeepPixels = keep;
}

bool TexturePage::arrived() const {
    return _gpuTexture->arrived();
}

platform::GpuTexture& TexturePage::gpuTexture() {
    // The loss is noticed only on access, and the replacement destroys the old object, so callers
    // should fetch the reference anew rather than store it.
    if (_gpuTexture->lost()) {
        const auto pixels = _keptPixels ? _keptPixels : std::make_shared<platform::Bitmap>(_size.width, _size.height);
        _gpuTexture = platform::media().gpu.createTexture(*pixels, _options.mipmaps);
    }
    return *_gpuTexture;
}

} // namespace scene
