/*
 * Builds a panel with a title bar and two avatar buttons, and turns the first selection into a
 * single callback. The background's size drives the layout: the bar spans its top and the buttons
 * are centred in what remains below. The owner slides the panel in with animateY, which notes the
 * starting place; a selection event bubbling up from a button reaches onSelected, which slides the
 * panel back there and runs the callback.
 */
#include "controls/map/AvatarMenuIntro.h"

#include "app/Config.h"
#include "controls/map/MapRecords.h"
#include "display/TextField.h"
#include "display/controls/MirrorWindow.h"
#include "display/controls/Window.h"
#include "foundation/localization/Locale.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr int TITLE_TEXT = 2004;
constexpr std::size_t AVATARS = 2;
constexpr double SLIDE_TIME = 1;
constexpr double EDGE = 14;
constexpr double TITLE_PADDING = 26;
constexpr double TITLE_SIZE = 26;
constexpr double TITLE_SHADOW = 6;
constexpr double BUTTON_GAP = 12;
constexpr double BUTTON_TOP_GAP = 10;

} // namespace

AvatarMenuIntro::AvatarMenuIntro(const zintar::display::PageAsset& page,
                                 const zintar::display::SoundAsset<>& buttonDownSound,
                                 const zintar::display::SoundAsset<>& buttonUpSound, std::function<void()> completeCB)
    : _completeCB(std::move(completeCB)) {
    setTouchable(true);
    const auto panel = add<zintar::display::controls::MirrorWindow>(page["avatar_bg"]);
    const double width = panel->width();
    const double height = panel->height();
    const auto bar =
        add<zintar::display::controls::Window>(width - 2 * EDGE, page["ability_title_edge"], page["ability_title_mid"]);
    bar->setPosition(EDGE, EDGE);
    const auto title = add<zintar::display::TextField>(bar->width() - 2 * TITLE_PADDING, bar->height() - TITLE_SHADOW,
                                                       zintar::localization::Locale::text(TITLE_TEXT), TITLE_SIZE);
    title->setAutoScale(true);
    title->setPosition(EDGE + TITLE_PADDING, EDGE);

    const std::vector<AvatarRecord> avatars = readAvatars(app::Config::at("puzzle_mode.avatars"));
    // Both loops below index two avatars, so a shorter list is reported before they run.
    if (avatars.size() < AVATARS) {
        app::Config::at("puzzle_mode.avatars").fail("the first visit offers two avatars");
    }
    for (std::size_t i = 0; i < AVATARS; ++i) {
        _buttons.push_back(add<AvatarButton>(page["avatar_button_up"], page["avatar_button_down"],
                                             page[avatars[i].image], buttonDownSound, buttonUpSound, avatars[i].name));
    }
    const double buttonWidth = _buttons[0]->width();
    const double top = bar->y() + bar->height() + BUTTON_TOP_GAP;
    // With a panel 400 wide and buttons 150 wide, left is (400 - 300 - 12) / 2 = 44, and the
    // buttons sit at 44 and 206. The first button's size stands for both.
    const double left = std::round((width - 2 * buttonWidth - BUTTON_GAP) / 2);
    // Centres the buttons between the bar's gap and the bottom edge: with height 300, top 64 and
    // buttons 180 tall, they start at 64 + 21 = 85.
    const double buttonTop = top + std::round((height - EDGE - top - _buttons[0]->height()) / 2);
    for (std::size_t i = 0; i < AVATARS; ++i) {
        _buttons[i]->setPosition(left + static_cast<double>(i) * (buttonWidth + BUTTON_GAP), buttonTop);
    }
    // Registered before anyone above can listen, so the panel answers first.
    listen(*this, AvatarButton::AVATAR_SELECTED, this, &AvatarMenuIntro::onSelected);
}

void AvatarMenuIntro::animateY(double y, scene::Easing easing) {
    // This is the y at the moment of the call, so a call made during a slide remembers a point on
    // the way. Before any call the return place is 0.
    _returnToY = this->y();
    tween(_slide, *this, SLIDE_TIME, easing).animate(scene::property::Y, y);
}

void AvatarMenuIntro::onSelected() {
    // An empty callback means the question was already answered, or that none was given; either
    // way the panel stays where it is.
    if (!_completeCB) {
        return;
    }
    // The target is passed by value, so animateY can overwrite _returnToY without disturbing this
    // slide.
    animateY(_returnToY, scene::ease::in);
    // The member is emptied before the callback runs, so a further selection, even one made from
    // inside the callback, stops at the check above.
    const std::function<void()> callback = std::exchange(_completeCB, nullptr);
    callback();
}

} // namespace controls::map
