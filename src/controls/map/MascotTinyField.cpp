/*
 * Fills three tiles with the same crowd and slides them as one strip, so that a jump by a whole
 * tile goes unseen. Places are drawn at random once and shared by the tiles. Each frame, update
 * runs every mascot's hop timer and then fades those that stand on the area to be kept clear,
 * together with their shadows. The mascot and shadow lists run in parallel, so both must grow
 * together.
 */
#include "controls/map/MascotTinyField.h"

#include "display/Image.h"
#include "platform/Host.h"

#include <algorithm>
#include <cmath>

namespace controls::map {

namespace {

constexpr int FILLER_EVERY = 3;
constexpr double SPACING = 80;
constexpr double X_SPREAD = 130;
constexpr double Y_SPREAD = 30;
/// Every other mascot stands this much further forward.
constexpr double ROW_STEP = 50;
constexpr double TILE_GAP = 80;
/// How fast a plimbo fades out of the way of what would stand on it, and back, in alpha a second.
constexpr double MAKE_WAY_SPEED = 5;
/// What it keeps between itself and that.
constexpr double MAKE_WAY_GAP = 2;

bool overlap(const scene::Rect& a, const scene::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

/// Turns a node about its own middle, so that it keeps its place.
void mirror(scene::Node& node) {
    // Scaled by -1, a node draws leftward from its x. One at 100 and 40 wide moves to 140 first,
    // and so still covers 100 to 140.
    node.setX(node.x() + node.width());
    node.setScaleX(-1);
}

} // namespace

MascotTinyField::MascotTinyField(const zintar::display::PageAsset& page, const std::vector<MascotRecord>& mascots,
                                 const std::vector<FillerRecord>& fillers) {
    setTouchable(true);
    std::vector<scene::Point> places;
    places.reserve(PER_TILE);
    for (int j = 0; j < PER_TILE; ++j) {
        places.push_back({std::round(platform::random() * X_SPREAD - X_SPREAD / 2 + SPACING * j),
                          std::round(platform::random() * Y_SPREAD + ROW_STEP * (j % 2))});
    }
    double firstTileWidth = 0;
    for (int k = 0; k < TILES; ++k) {
        const auto tile = add<zintar::display::Sprite>();
        tile->setTouchable(true);
        const auto shadows = tile->add<zintar::display::Sprite>();
        // Counts afresh in each tile, which keeps the tiles alike, and moves on only at places
        // that hold no filler, so no mascot in the list is skipped over.
        std::size_t next = 0;
        for (int j = 0; j < PER_TILE; ++j) {
            // Places 0, 3, 6 and so on to 21 take fillers, 8 of the 22. With no mascots, every
            // place does.
            const bool filler = j % FILLER_EVERY == 0 || mascots.empty();
            const std::string& texture = filler ? fillers[static_cast<std::size_t>(j) % fillers.size()].smallImage
                                                : mascots[next++ % mascots.size()].smallImage;
            const auto shadow = shadows->add<zintar::display::Image>(page["mascot_shadow"]);
            const auto mascot = tile->add<MascotTiny>(page[texture], -1);
            shadow->setPosition(places[static_cast<std::size_t>(j)]);
            mascot->setPosition(places[static_cast<std::size_t>(j)]);
            if (!filler) {
                mirror(*shadow);
                mirror(*mascot);
            }
            _mascots.push_back(mascot);
            _shadows.push_back(shadow);
        }
        if (k == 0) {
            // Measured once the tile is filled. The gap is part of the repeat distance, which xPos
            // relies on too.
            firstTileWidth = tile->width();
            _tileWidth = firstTileWidth + TILE_GAP;
        }
        tile->setX(k * _tileWidth);
    }
}

void MascotTinyField::xPos(double position) {
    // The result stays between two tile widths to the left and zero, for either sign of position.
    // With tiles of 1000, 250 gives -750, 2250 gives -750 as well, and -250 gives -1250.
    setX(std::fmod(position, _tileWidth) - _tileWidth);
}

void MascotTinyField::update(double deltaTime) {
    for (std::size_t i = 0; i < _mascots.size(); ++i) {
        MascotTiny& mascot = *_mascots[i];
        mascot.update(deltaTime);
        // Resting bounds are used so that a hop at the area's edge does not start a fade.
        const bool inTheWay = _clear && overlap(mascot.restingBounds(), _clear->inflated(MAKE_WAY_GAP));
        const double step = MAKE_WAY_SPEED * deltaTime;
        const double alpha = std::clamp(mascot.alpha() + (inTheWay ? -step : step), 0.0, 1.0);
        if (alpha == mascot.alpha()) {
            continue;
        }
        mascot.setAlpha(alpha);
        // Hiding a fully faded mascot also pauses its hop timer. The overlap test above still runs
        // for it, which is how it comes back.
        mascot.setVisible(alpha > 0);
        _shadows[i]->setAlpha(alpha);
        _shadows[i]->setVisible(alpha > 0);
    }
}

} // namespace controls::map
