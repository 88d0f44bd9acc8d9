/*
 * Builds a picture from two pieces, adding the right one first so that the left is drawn over it.
 */
#include "display/ResponsiveImage.h"

#include "display/ImageContainer.h"

namespace zintar::display {

ResponsiveImage::ResponsiveImage(scene::TexturePtr leftTexture, scene::TexturePtr rightTexture, double rWidth,
                                 double edge) {
    const auto right = add<ImageContainer>(std::move(rightTexture));
    right->setX(rWidth - right->width());
    // With an rWidth of 300, a piece 200 wide starts at 100, and an edge of 150 cuts 50 off it.
    if (const double cut = edge - right->x(); cut > 0) {
        right->setClipRect(scene::Rect{cut, 0, std::max(right->width() - cut, 0.0), right->height()});
    }
    add<Image>(std::move(leftTexture));
}

} // namespace zintar::display
