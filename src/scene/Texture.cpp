/*
 * Works out in the constructor how coordinates over the untrimmed picture map to the page, and
 * which part of them the region covers. The factories first wrap a whole bitmap in a new page.
 */
#include "scene/Texture.h"

#include <algorithm>
#include <cmath>

namespace scene {

Texture::Texture(std::shared_ptr<TexturePage> page, const Rect& region, const std::optional<Rect>& frame)
    : _page(std::move(page)), _region(region) {
    const Rect whole = frame.value_or(Rect{0, 0, region.width, region.height});
    const platform::PixelSize pageSize = _page->size();
    _width = whole.width / scale();
    _height = whole.height / scale();
    // Take a region at x 100, 30 wide, with a frame at -5, 40 wide, on a page of 200: the page
    // area starts at 95 / 200 = 0.475 and spans 0.2, while the content starts at 5 / 40 = 0.125
    // and spans 0.75.
    _pageArea = {(region.x + whole.x) / pageSize.width, (region.y + whole.y) / pageSize.height,
                 whole.width / pageSize.width, whole.height / pageSize.height};
    if (frame) {
        _content = {-whole.x / whole.width, -whole.y / whole.height, region.width / whole.width,
                    region.height / whole.height};
    }
    _needsCutting = _content != Rect{0, 0, 1, 1} || _page->options().repeat;
}

TexturePtr Texture::fromBitmap(std::shared_ptr<const platform::Bitmap> bitmap, TextureOptions options) {
    // Measured before the bitmap is moved away.
    const Rect whole{0, 0, static_cast<double>(bitmap->width()), static_cast<double>(bitmap->height())};
    return std::make_shared<Texture>(std::make_shared<TexturePage>(std::move(bitmap), options), whole);
}

TexturePtr Texture::sentFromBitmap(std::shared_ptr<const platform::Bitmap> bitmap, TextureOptions options,
                                   std::function<void()> onArrival) {
    const Rect whole{0, 0, static_cast<double>(bitmap->width()), static_cast<double>(bitmap->height())};
    return std::make_shared<Texture>(std::make_shared<TexturePage>(std::move(bitmap), options, std::move(onArrival)),
                                     whole);
}

TexturePtr Texture::empty(double width, double height, double scale) {
    // Rounds up to at least one texel: 10.3 points at scale 2 take 21, and 0 points take 1.
    const auto texels = [scale](double points) { return std::max(static_cast<int>(std::ceil(points * scale)), 1); };
    return fromBitmap(std::make_shared<platform::Bitmap>(texels(width), texels(height), platform::Rgba{}, scale),
                      {.mipmaps = false});
}

} // namespace scene
