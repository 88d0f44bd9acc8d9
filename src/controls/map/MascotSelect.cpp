/*
 * Draws one mascot card and keeps its two states, open and closed, in step with the star count.
 * The constructor stacks the background, then a content sprite with the clipped picture and
 * shadow, the name, the sack and the badge, and leaves the card open. lockCheck then switches
 * between the plimbo and the sack, and decides whether touches reach the card at all. A press
 * shifts the content and swaps the background's texture, and a tap bubbles the card's id and image
 * up the display tree.
 */
#include "controls/map/MascotSelect.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr double PRESS_DIP = 3;
/// The picture is kept inside the card's frame.
constexpr scene::Rect INSIDE{7, 7, 114, 136};
/// The plimbo stands on the hill, its name on the dark ground below.
constexpr double FEET_Y = 113;
constexpr double NAME_TOP = 115;
constexpr double NAME_HEIGHT = 28;
constexpr double NAME_SIZE = 20;
constexpr double NAME_MARGIN = 10;
constexpr double BAG_RISE = 8;
constexpr scene::Point BADGE_PLACE{72, -6};

} // namespace

MascotSelect::MascotSelect(const zintar::display::PageAsset& page, ButtonSounds sounds, int id, const std::string& name,
                           std::string icon, std::string image, int stars)
    : _page(page),
      _sounds(std::move(sounds)),
      _id(id),
      _icon(std::move(icon)),
      _image(std::move(image)),
      _stars(stars) {
    _background = add<zintar::display::Image>(page["mascot_bg_up"]);
    _background->setTouchable(true);
    const double width = _background->width();
    const double height = _background->height();
    _content = add<zintar::display::Sprite>();
    // Only the shadow and picture are clipped. The badge must stay outside this sprite, as it is
    // placed at y -6, above the card's top edge.
    const auto inside = _content->add<zintar::display::Sprite>();
    inside->setClipRect(INSIDE);
    _shadow = inside->add<zintar::display::Image>(page["mascot_shadow"]);
    _shadow->setPosition(std::round((width - _shadow->width()) / 2), FEET_Y - _shadow->height() / 2);
    _picture = inside->add<zintar::display::Image>(page[_image]);
    // The picture's bottom edge lands at 113 + 4 = 117, two units into the name's box, which
    // starts at 115. The name is added later and so is drawn over it.
    _picture->setPosition(std::round((width - _picture->width()) / 2), FEET_Y - _picture->height() + 4);
    _name = _content->add<zintar::display::TextField>(width - 2 * NAME_MARGIN, NAME_HEIGHT, name, NAME_SIZE);
    _name->setAutoScale(true);
    _name->setPosition(NAME_MARGIN, NAME_TOP);
    _bag = _content->add<zintar::display::Image>(page["mascot_bag"]);
    _bag->setPosition(std::round((width - _bag->width()) / 2), std::round((height - _bag->height()) / 2 - BAG_RISE));
    _bag->setVisible(false);
    _new = _content->add<zintar::display::Image>(page["mascot_new"]);
    _new->setPosition(BADGE_PLACE);
    _new->setVisible(false);
    setTouchable(true);
}

// For a card that needs 30 stars, a total of 32 with 5 just earned opens it, and as 32 - 5 = 27 is
// below 30 the badge shows. A later call with 32 and 0 leaves the badge as it is, while closing
// the card hides it.
int MascotSelect::lockCheck(int starsTotal, int starsEarned) {
    const bool open = starsTotal >= _stars;
    setTouchable(open);
    _picture->setVisible(open);
    _shadow->setVisible(open);
    _name->setVisible(open);
    _bag->setVisible(!open);
    _background->setColour(open ? scene::WHITE : LOCKED_TINT);
    if (!open) {
        _new->setVisible(false);
        return _stars;
    }
    // The badge stays once shown: it marks a plimbo won since the map was built.
    if (starsTotal - starsEarned < _stars) {
        _new->setVisible(true);
    }
    return 0;
}

// The lock is not looked at here: lockCheck holds taps off a closed card through setTouchable
// alone.
void MascotSelect::click() {
    bubbleEvent(MASCOT_SELECTED, MascotChoice{_id, _image});
}

void MascotSelect::mouseDown() {
    _content->setY(PRESS_DIP);
    _background->setTexture(_page["mascot_bg_down"]);
    if (_sounds.down) {
        _downChannel = _sounds.down->play();
    }
}

void MascotSelect::mouseUp() {
    _content->setY(0);
    _background->setTexture(_page["mascot_bg_up"]);
    // The member is emptied as the channel is taken, so a second release finds nothing left to
    // stop.
    if (const auto channel = std::exchange(_downChannel, nullptr)) {
        channel->stop();
    }
    if (_sounds.up) {
        _sounds.up->play();
    }
}

} // namespace controls::map
