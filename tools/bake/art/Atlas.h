#pragma once

#include "bake/art/Bitmap.h"

namespace bake {

/// The frames of a page, trimmed and packed into bitmaps, more than one where a single bitmap would be larger than a
/// texture may be. Frames with equal pixels share them.
class Atlas {
public:
    /// `pictures` are the page's rendered frames, in order. Throws if they do not fit.
    Atlas(const Page& page, const std::vector<Bitmap>& pictures);

    /// The first is the page's own picture, and the others are named by pictureName.
    const std::vector<Bitmap>& bitmaps() const { return _bitmaps; }
    /// The description of all of them, which lists the others as <Page> elements with their own regions.
    std::string describe(const std::string& imageName) const;

    /// The file name of the page's picture of that index.
    static std::string pictureName(const std::string& imageName, std::size_t index);

private:
    /// A rectangle of the page's pixels.
    struct Sprite {
        Bitmap pixels;
        /// The first frame that uses it.
        const Frame* frame;
        Point corner;
        std::size_t bitmap = 0;
    };

    /// Where a frame's pixels are, and which part of the frame they cover.
    struct Region {
        std::size_t sprite;
        Rect kept;
    };

    std::size_t addSprite(Bitmap pixels, const Frame& frame);
    Size placeByHand() const;
    Size packBelow(Size taken);
    std::vector<Size> spreadOverPages();
    std::string describeBitmap(std::size_t bitmap) const;

    const Page& _page;
    std::vector<Sprite> _sprites;
    std::vector<Region> _regions;
    std::vector<Bitmap> _bitmaps;
};

} // namespace bake
