/*
 * Builds a portrait in layers, from the back: the frame, the racer's picture, the disc at the top
 * right corner and the rank badge centred on it.
 */
#include "controls/game/RankBarProfile.h"

#include "controls/AtlasFrame.h"

namespace controls {

namespace {
constexpr double PORTRAIT_INSET = 3;
/// The rank disc reaches this far beyond the frame's top right corner.
constexpr double DISC_OVERHANG = 4;
} // namespace

RankBarProfile::RankBarProfile(int id, int seat, const scene::TextureAtlas& boardPage) : _id(id) {
    const std::string index = std::to_string(seat);
    add<display::Image>(requireFrame(boardPage, "profile_box_" + index));
    const auto portrait = add<display::Image>(requireFrame(boardPage, "height_bar_portrait_" + index));
    portrait->setPosition(PORTRAIT_INSET, PORTRAIT_INSET);
    portrait->enableSmoothing();
    // Taken before the disc is added, since its overhang would enlarge the height and move the
    // pivot off the frame's middle.
    setPivotY(height() / 2);

    // Kept now, because the disc widens the whole. With a frame 40 wide and a disc of 16, the disc
    // stands at x = 28 and ends at 44.
    const double frameWidth = width();
    const auto disc = add<display::Image>(requireFrame(boardPage, "profile_circle_" + index));
    disc->setPosition(frameWidth + DISC_OVERHANG - disc->width(), -DISC_OVERHANG);
    // Until the first standings the badge shows the seat: seat 0 wears rank 1.
    _rank = add<display::Image>(requireFrame(boardPage, "profile_rank_" + std::to_string(seat + 1)));
    _rank->setPosition(disc->x() + (disc->width() - _rank->width()) / 2,
                       disc->y() + (disc->height() - _rank->height()) / 2);
}

void RankBarProfile::setRankTexture(scene::TexturePtr texture) {
    _rank->setTexture(std::move(texture));
    _rank->fitToTexture();
}

} // namespace controls
