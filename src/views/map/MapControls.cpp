/*
 * Builds the map's overlay controls just outside the stage and slides them in and out by changing
 * one coordinate each: x for the two arrows, y for the mode list and the rate button. Each public
 * slide works out its goal from the stage size and the control's own size, then hands it to one
 * shared routine with that control's own tween slot, so the four move independently. Slides leave
 * visibility alone; a control that starts invisible has to be shown by the caller.
 */
#include "views/map/MapControls.h"

#include "app/Config.h"

#include <algorithm>
#include <cmath>

namespace views::map {

namespace {

using app::Config;

/// High enough to leave the train in view. In portrait the stops' name boards reach the stage's edges at that height,
/// so there the arrows stand above them, in the sky under the stat bar.
constexpr double ARROW_HEIGHT_SHARE = 0.36;
constexpr double ARROW_HEIGHT_SHARE_PORTRAIT = 0.2;
constexpr double MODE_LIST_MARGIN = 10;
constexpr double RATE_MARGIN = 3;
constexpr double RATE_LEFT = 8;
/// Room for two digits at full size; more shrink.
constexpr double BADGE_WIDTH = 40;
constexpr double BADGE_HEIGHT = 28;
constexpr double BADGE_FONT_SIZE = 22;
constexpr double BADGE_GAP = 2;

} // namespace

MapControls::MapControls(const display::PageAsset& story, bool withRateButton) : _story(story) {
    setTouchable(true);
    // This is the height of the arrows' centre, not of their top. A portrait stage 1000 high gives
    // 200, a landscape one 600 high gives 216.
    const double arrowY = std::round(Config::stageHeight() *
                                     (Config::isPortraitMode() ? ARROW_HEIGHT_SHARE_PORTRAIT : ARROW_HEIGHT_SHARE));

    _previous = add<display::Sprite>();
    _previous->setTouchable(true);
    _previousButton = _previous->add<display::Button>(story["mission_arrow"], "", story["mission_arrow"]);
    // An arrow 60 wide starts at x = -60, with its right edge exactly on the stage's left edge.
    _previous->setPosition(-_previousButton->width(), arrowY - _previousButton->height() / 2);
    _previous->setVisible(false);

    // The next arrow is the previous one mirrored, so that its origin is its right edge.
    _next = add<display::Sprite>();
    _next->setTouchable(true);
    _nextButton = _next->add<display::Button>(story["mission_arrow"], "", story["mission_arrow"]);
    _nextButton->setScaleX(-1);
    // The badge hangs on the holder and not on the button, since the button's negative scale would
    // mirror the star and the digits too.
    _badge = _next->add<display::Sprite>();
    const auto star = _badge->add<display::Image>(story["star_small_on"]);
    _badgeText = _badge->add<display::TextField>(BADGE_WIDTH, BADGE_HEIGHT, "", BADGE_FONT_SIZE);
    _badgeText->setAutoScale(true);
    _badgeText->setHAlign(scene::HAlign::Left);
    _badgeText->setX(star->width() + BADGE_GAP);
    _badgeText->setY((star->height() - BADGE_HEIGHT) / 2);
    // Over the arrow, where the sky is: below it run the train and the Baron's wagon.
    _badge->setPosition(-(_nextButton->width() + star->width() + BADGE_GAP + BADGE_WIDTH) / 2,
                        -std::max(star->height(), BADGE_HEIGHT) - BADGE_GAP);
    _badge->setVisible(false);
    // With its origin at the right edge, an arrow 60 wide on a stage 800 wide waits at x = 860 and
    // covers 800 to 860, just out of view.
    _next->setPosition(Config::stageWidth() + _nextButton->width(), arrowY - _nextButton->height() / 2);
    _next->setVisible(false);

    if (withRateButton) {
        _rateButton = add<display::Button>(story["earn_gems"], "", story["earn_gems"]);
        _rateButton->setPosition(RATE_LEFT, Config::stageHeight());
        _rateButton->setVisible(false);
    }
}

// Replaces any earlier list, which is taken off the stage first; a null pointer just clears it.
// The list should have its final size by now, because its centring is worked out here once and the
// slides change only y.
void MapControls::setModeList(scene::NodePtr modeList) {
    if (_modeList) {
        _modeList->removeFromParent();
    }
    _modeList = std::move(modeList);
    if (!_modeList) {
        return;
    }
    addChild(_modeList);
    _modeList->setPosition(std::round((Config::stageWidth() - _modeList->width()) / 2), Config::stageHeight());
    _modeList->setVisible(false);
}

void MapControls::setNextLook(bool locked, bool badge, bool night) {
    // Locked wins over night: a locked arrow has the same picture on either line.
    const char* name = locked ? "mission_arrow_locked" : (night ? "mission_arrow_night" : "mission_arrow");
    if (scene::TexturePtr picture = _story[name]; picture != _nextButton->upTexture()) {
        // Both states change together, or a pressed arrow would flash its former picture.
        _nextButton->setUpTexture(picture);
        _nextButton->setDownTexture(picture);
    }
    _badge->setVisible(locked && badge);
}

void MapControls::setBadgeCount(int starsMissing) {
    _badgeText->setText(starsMissing > 0 ? std::to_string(starsMissing) : "");
}

void MapControls::animateArrowPrev(bool show, Callback callback, double time) {
    // In, an arrow stands whole against the stage's edge.
    slide(_previousSlide, *_previous, scene::property::X, show ? 0 : -_previousButton->width(), show,
          std::move(callback), time);
}

void MapControls::animateArrowNext(bool show, Callback callback, double time) {
    const double width = _nextButton->width();
    slide(_nextSlide, *_next, scene::property::X, Config::stageWidth() + (show ? 0 : width), show, std::move(callback),
          time);
}

void MapControls::animateModeList(bool show, Callback callback, double time) {
    // Without a list the callback is dropped uncalled, so nothing essential may wait on it. The
    // rate button's slide does the same.
    if (!_modeList) {
        return;
    }
    const double stage = Config::stageHeight();
    // On a stage 600 high, a list 120 high comes to rest at 600 - 120 - 10 = 470 and leaves to
    // 600, where its top meets the stage's bottom edge.
    slide(_modeListSlide, *_modeList, scene::property::Y, show ? stage - _modeList->height() - MODE_LIST_MARGIN : stage,
          show, std::move(callback), time);
}

void MapControls::animateRateGame(bool show, Callback callback, double time) {
    if (!_rateButton) {
        return;
    }
    const double stage = Config::stageHeight();
    slide(_rateSlide, *_rateButton, scene::property::Y, show ? stage - _rateButton->height() - RATE_MARGIN : stage,
          show, std::move(callback), time);
}

// Controls brake as they arrive and gather speed as they leave. The slot must be the one belonging
// to `control`, since it is through the slot that a new slide finds and stops the one before it.
void MapControls::slide(scene::TweenPtr& slot, scene::Node& control, scene::Property property, double goal, bool show,
                        Callback callback, double time) {
    scene::Tween& motion =
        tween(slot, control, time, show ? scene::ease::out : scene::ease::in).animate(property, goal);
    if (callback) {
        motion.onComplete(std::move(callback));
    }
}

} // namespace views::map
