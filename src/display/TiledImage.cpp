/*
 * Lays copies of one texture edge to edge, flipping odd columns and rows when mirrored.
 */
#include "display/TiledImage.h"

#include "display/Image.h"

namespace zintar::display {

TiledImage::TiledImage(const scene::TexturePtr& texture, int tileX, int tileY, bool mirror) {
    for (int column = 0; column < std::max(tileX, 1); ++column) {
        for (int row = 0; row < std::max(tileY, 1); ++row) {
            const bool flipX = mirror && column % 2 == 1;
            const bool flipY = mirror && row % 2 == 1;
            const auto tile = add<Image>(texture);
            // A negative scale draws back from the position, so a flipped tile starts one cell
            // further on: at width 64, column 1 sits at 128 and covers 64 to 128.
            tile->setPosition((flipX ? column + 1 : column) * texture->width(),
                              (flipY ? row + 1 : row) * texture->height());
            tile->setScaleX(flipX ? -1 : 1);
            tile->setScaleY(flipY ? -1 : 1);
        }
    }
    _segmentWidth = texture->width();
}

} // namespace zintar::display
