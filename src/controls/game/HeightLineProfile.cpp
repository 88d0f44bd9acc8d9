/*
 * Stacks two frames chosen by seat, the box and a smoothed portrait one point in from its corner,
 * then shrinks and fades the pair.
 */
#include "controls/game/HeightLineProfile.h"

#include "controls/AtlasFrame.h"

namespace controls {

HeightLineProfile::HeightLineProfile(int id, int seat, const scene::TextureAtlas& boardPage) : _id(id) {
    // The seat only picks the pictures; the id is what standings are matched against.
    const std::string index = std::to_string(seat);
    add<display::Image>(requireFrame(boardPage, "profile_box_" + index));
    const auto portrait = add<display::Image>(requireFrame(boardPage, "height_bar_portrait_" + index));
    portrait->setPosition(1, 1);
    portrait->enableSmoothing();
    setPivotY(portrait->height() / 2);
    setScale(SCALE);
    setAlpha(ALPHA);
}

} // namespace controls
