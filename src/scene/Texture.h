#pragma once

#include "scene/Geometry.h"
#include "scene/TexturePage.h"

#include <memory>
#include <optional>

namespace scene {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A region of a page, which it keeps alive. It never changes.
class Texture {
public:
    /// Both rectangles are in texels. A frame is the untrimmed picture as seen from the region, so its x and y are at
    /// most 0.
    Texture(std::shared_ptr<TexturePage> page, const Rect& region, const std::optional<Rect>& frame = std::nullopt);

    /// A whole new page, at the bitmap's scale.
    static TexturePtr fromBitmap(std::shared_ptr<const platform::Bitmap> bitmap, TextureOptions options = {});
    /// The same, sent to the GPU beside the frames: see TexturePage.
    static TexturePtr sentFromBitmap(std::shared_ptr<const platform::Bitmap> bitmap, TextureOptions options,
                                     std::function<void()> onArrival);
    /// A whole new transparent page to draw into; the size is in points.
    static TexturePtr empty(double width, double height, double scale = 1);

    /// The untrimmed size in points.
    double width() const { return _width; }
    double height() const { return _height; }
    double scale() const { return _page->scale(); }

    const std::shared_ptr<TexturePage>& page() const { return _page; }
    /// In texels of the page.
    const Rect& region() const { return _region; }
    /// The part of the unit square of texture coordinates that was not trimmed away.
    const Rect& content() const { return _content; }
    /// Whether what a quad shows of it must be cut down to the content, as with a trimmed region or a repeating page.
    bool needsCutting() const { return _needsCutting; }
    /// From texture coordinates to fractions of the page.
    Point toPage(Point texCoords) const {
        return {_pageArea.x + texCoords.x * _pageArea.width, _pageArea.y + texCoords.y * _pageArea.height};
    }

private:
    std::shared_ptr<TexturePage> _page;
    Rect _region;
    Rect _content{0, 0, 1, 1};
    Rect _pageArea;
    double _width;
    double _height;
    bool _needsCutting;
};

} // namespace scene
