/*
 * Lays out an arrow, a framed window and a second arrow, and puts one option per configured group
 * into the window, all hidden until setMode shows one. The arrows do not change what is shown:
 * they only dispatch MODE_CHANGED with the neighbouring group. The index moves in setMode alone,
 * so a listener has to pass the group back there for the list to follow.
 */
#include "controls/map/ModeList.h"

#include "app/Config.h"
#include "display/Image.h"
#include "foundation/localization/Locale.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr double INSET = 2;
constexpr double OPTION_MARGIN_X = 10;
constexpr double OPTION_MARGIN_Y = 14;
constexpr double ARROW_GAP = 2;
constexpr double PORTRAIT_SCALE = 0.8;

} // namespace

ModeList::ModeList(const zintar::display::PageAsset& page) {
    setTouchable(true);
    _left = add<zintar::display::Button>(page["mode_arrow"], "", page["mode_arrow_down"]);
    const double arrowWidth = _left->width();
    const auto background = add<zintar::display::Image>(page["mode_bg"]);
    background->setX(arrowWidth + ARROW_GAP);
    const double innerWidth = background->width() - 2 * INSET;
    const double innerHeight = background->height() - 2 * INSET;
    _inner = add<zintar::display::Sprite>();
    _inner->setPosition(background->x() + INSET, INSET);
    _inner->setClipRect(scene::Rect{0, 0, innerWidth, innerHeight});
    // The right arrow is the left one turned round.
    _right = add<zintar::display::Button>(page["mode_arrow"], "", page["mode_arrow_down"]);
    _right->setScaleX(-1);
    // Being flipped, the arrow draws leftward from its x, hence the extra arrow width. With an
    // arrow of 30 and a background of 200, the background starts at 32 and this x is 32 + 200 + 2
    // + 30 = 264, so the arrow covers 234 to 264.
    _right->setX(background->x() + background->width() + ARROW_GAP + arrowWidth);
    _left->setY(std::round((background->height() - _left->height()) / 2));
    _right->setY(_left->y());

    const auto& locale = zintar::localization::Locale::instance();
    for (const ModeRecord& mode : readModes(app::Config::at("puzzle_mode.modes"))) {
        auto option = _inner->add<ModeOption>(page[mode.icon], mode.id, locale.getText(mode.title),
                                              innerWidth - OPTION_MARGIN_X, innerHeight - OPTION_MARGIN_Y);
        option->setY(std::round((innerHeight - option->height()) / 2));
        // The options lie on top of one another in the window, so no more than one may be visible.
        option->setVisible(false);
        _options.push_back(std::move(option));
    }
    if (app::Config::isPortraitMode()) {
        setScale(PORTRAIT_SCALE);
    }
    listen(*_left, scene::Button::TRIGGERED, [this](scene::Event& event) {
        // The arrow's own event ends here, so that nodes further up do not take it for one of
        // theirs.
        event.stopPropagation();
        onLeft();
    });
    listen(*_right, scene::Button::TRIGGERED, [this](scene::Event& event) {
        event.stopPropagation();
        onRight();
    });
}

// After an unknown group the arrows still step from the last known one, since the index is kept.
void ModeList::setMode(const std::string& mode) {
    // Relies on the clip rectangle that the constructor gives the window.
    const double innerWidth = _inner->clipRect()->width;
    bool found = false;
    for (std::size_t i = 0; i < _options.size(); ++i) {
        ModeOption& option = *_options[i];
        // If two options share a group, the first is shown and sets the index.
        const bool shown = !found && option.mode() == mode;
        option.setVisible(shown);
        if (shown) {
            found = true;
            _currentModeIndex = i;
            option.setX(std::round((innerWidth - option.width()) / 2));
        }
    }
}

const ModeOption* ModeList::shownOption() const {
    // Visibility is the record of what is shown. The index cannot serve, as it is 0 before any
    // group has been set.
    for (const auto& option : _options) {
        if (option->visible()) {
            return option.get();
        }
    }
    return nullptr;
}

void ModeList::onLeft() {
    const std::size_t count = _options.size();
    if (count == 0) {
        return;
    }
    const std::size_t i = _currentModeIndex;
    // With four options, index 2 offers 1, and index 0 wraps round to 3. A single option offers
    // itself.
    dispatchEvent(MODE_CHANGED, _options[i > 0 && i < count ? i - 1 : count - 1]->mode());
}

void ModeList::onRight() {
    const std::size_t count = _options.size();
    if (count == 0) {
        return;
    }
    // The last index wraps to 0: with four options, 3 + 1 is not below 4.
    dispatchEvent(MODE_CHANGED, _options[_currentModeIndex + 1 < count ? _currentModeIndex + 1 : 0]->mode());
}

} // namespace controls::map
