#pragma once

#include "bake/art/Art.h"
#include "bake/core/Files.h"

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace bake {

/// Pixels as cairo keeps them: premultiplied ARGB words. A new bitmap is transparent.
class Bitmap {
public:
    explicit Bitmap(Size size = {});

    Size size() const { return _size; }
    std::uint32_t at(int x, int y) const { return _pixels[indexOf(x, y)]; }
    bool operator==(const Bitmap&) const = default;

    void draw(const std::function<void(cairo_t*)>& painter);
    /// Makes this the source of a context, with its corner at the origin. It must outlive that use.
    void setAsSource(cairo_t* context) const;

    /// The box around all that is not transparent, grown by a margin where there is room; none if blank.
    std::optional<Rect> inkBounds(int margin) const;
    Bitmap cropped(Rect area) const;
    /// Replaces pixels with those of `source`, and repeats its edges outwards for `extrusion` pixels.
    void paste(const Bitmap& source, Point corner, int extrusion = 0);

    /// Writes straight alpha, and the scale in a text chunk.
    void writePng(const Path& path, double texelsPerPoint) const;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _size.width + x; }

    Size _size;
    std::vector<std::uint32_t> _pixels;
};

} // namespace bake
