#pragma once

#include "bake/art/Bitmap.h"

namespace bake {

/// The frames of a page, trimmed and packed into one bitmap. Frames with equal pixels share them.
class Atlas {
public:
    /// `pictures` are the page's rendered frames, in order. Throws if they do not fit.
    Atlas(const Page& page, const std::vector<Bitmap>& pictures);

    const Bitmap& bitmap() const { return _bitmap; }
    std::string describe(const std::string& imageName) const;

private:
    /// A rectangle of the page's pixels.
    struct Sprite {
        Bitmap pixels;
        /// The first frame that uses it.
        const Frame* frame;
        Point corner;
    };

    /// Where a frame's pixels are, and which part of the frame they cover.
    struct Region {
        std::size_t sprite;
        Rect kept;
    };

    std::size_t addSprite(Bitmap pixels, const Frame& frame);
    Size placeByHand() const;
    Size packBelow(Size taken);

    const Page& _page;
    std::vector<Sprite> _sprites;
    std::vector<Region> _regions;
    Bitmap _bitmap;
};

} // namespace bake
