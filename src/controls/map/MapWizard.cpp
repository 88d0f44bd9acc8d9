/*
 * Moves a panel between four pages, showing one at a time, and slides it in and out. Page changes
 * go through enter, which runs a matching tutorial hook, hides all pages, then shows one and sets
 * its title and the actions behind the back and help buttons. reset clears the hook and the
 * ability locks, so both are to be set after it and before animateIn. A chosen mascot leads to the
 * ability menu; backing out of the first page slides the panel away and bubbles CLOSING.
 */
#include "controls/map/MapWizard.h"

#include "app/Config.h"
#include "foundation/localization/Locale.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr int TITLE_MASCOT_MENU = 2102;
constexpr int TITLE_MASCOT_HELP = 2103;
constexpr int TITLE_ABILITY_MENU = 2100;
constexpr int TITLE_ABILITY_HELP = 2101;
constexpr int BACK_TEXT = 2150;

constexpr double SLIDE_IN = 0.8;
constexpr double SLIDE_OUT = 0.6;
/// The panel stops this far above the bottom of the stage, and waits as far below it.
constexpr double STAGE_MARGIN = 50;

constexpr double EDGE = 16;
constexpr double TITLE_TOP = 14;
constexpr double TITLE_SIZE = 28;
constexpr double TITLE_PADDING = 30;
constexpr double PAGE_GAP = 8;
constexpr double BUTTON_DIP = 4;
constexpr double BUTTON_SHADOW = 6;
constexpr double BUTTON_FONT = 26;
/// The buttons sit on the wooden sill at the panel's foot.
constexpr double SILL_INSET = 10;

} // namespace

MapWizard::MapWizard(const zintar::display::PageAsset& page, zintar::display::SoundAsset<> buttonDownSound,
                     zintar::display::SoundAsset<> buttonUpSound) {
    const bool portrait = app::Config::isPortraitMode();
    const ButtonSounds sounds{std::move(buttonDownSound), std::move(buttonUpSound)};
    _panel =
        add<zintar::display::controls::MirrorWindow>(page[portrait ? "ability_window_bg_narrow" : "ability_window_bg"]);
    const double width = _panel->width();
    _panelHeight = _panel->height();

    // Placed before the rest, because the help button in portrait and the foot of the pages are
    // measured from its y.
    _back = add<PushButton>(page["button_back_up"], page["button_back_down"], sounds,
                            zintar::localization::Locale::text(BACK_TEXT), BUTTON_DIP, BUTTON_SHADOW);
    _back->setFontSize(BUTTON_FONT);
    _back->setText(zintar::localization::Locale::text(BACK_TEXT));
    _back->setPosition(EDGE, _panelHeight - SILL_INSET - _back->height());
    _help =
        add<PushButton>(page["button_circle_up"], page["button_circle_down"], sounds, "?", BUTTON_DIP, BUTTON_SHADOW);
    _help->setFontSize(BUTTON_FONT);
    _help->setText("?");
    // In portrait the help button stands at the foot, in landscape at the left of the title.
    const double titleHeight = page["ability_title_edge"]->height();
    if (portrait) {
        _help->setPosition(width - EDGE - _help->width(), _back->y());
    } else {
        _help->setPosition(EDGE, TITLE_TOP + std::round((titleHeight - _help->height()) / 2));
    }
    const double titleLeft = portrait ? EDGE : _help->x() + _help->width() + PAGE_GAP;
    // The same space is left on both sides, so the title stays centred: with a panel 600 wide and
    // a help button of 60 in landscape, the bar starts at 84 and is 432 wide.
    const double titleWidth = width - 2 * titleLeft;
    _titleBar =
        add<zintar::display::controls::Window>(titleWidth, page["ability_title_edge"], page["ability_title_mid"]);
    _titleBar->setPosition(titleLeft, TITLE_TOP);
    _title =
        add<zintar::display::TextField>(titleWidth - 2 * TITLE_PADDING, titleHeight - BUTTON_SHADOW, "", TITLE_SIZE);
    _title->setAutoScale(true);
    _title->setPosition(titleLeft + TITLE_PADDING, TITLE_TOP);

    const double pageTop = TITLE_TOP + titleHeight + PAGE_GAP;
    // The pages fill the room between title and back button, less a gap at each end. With a title
    // 50 high and the button at y 500, they run from 72 to 492.
    const double pageHeight = _back->y() - PAGE_GAP - pageTop;
    const double pageWidth = width - 2 * EDGE;
    _mascotMenu =
        add<MascotMenu>(page, sounds, readMascots(app::Config::at("puzzle_mode.mascots")), pageWidth, pageHeight);
    _mascotHelp = add<MascotHelp>(page, pageWidth, pageHeight);
    _abilityMenu = add<AbilityMenu>(page, sounds, pageWidth, pageHeight);
    _abilityHelp = add<AbilityHelp>(page, pageWidth, pageHeight);
    for (zintar::display::Sprite* content : std::initializer_list<zintar::display::Sprite*>{
             _mascotMenu.get(), _mascotHelp.get(), _abilityMenu.get(), _abilityHelp.get()}) {
        content->setPosition(EDGE, pageTop);
    }

    listen(*_back, PushButton::TRIGGERED, this, &MapWizard::onBack);
    listen(*_help, PushButton::TRIGGERED, this, &MapWizard::onHelp);
    listen(*_mascotMenu, MascotSelect::MASCOT_SELECTED, [this] { enter(STEP_ABILITY_MENU); });
    setTouchable(false);
    setVisible(false);
    enter(STEP_MASCOT_MENU);
}

void MapWizard::reset() {
    if (mascotCount() > 1) {
        _mascotMenu->introAnimation();
        enter(STEP_MASCOT_MENU);
    } else {
        enter(STEP_ABILITY_MENU);
    }
    // Cleared after enter, so a hook still set for the opening step runs once more during the
    // reset.
    _hookStep.clear();
    _hookCallback = nullptr;
    _abilityMenu->updateLocks(std::vector<bool>(AbilityMenu::SETS, false));
}

void MapWizard::animateIn() {
    setVisible(true);
    setTouchable(true);
    runHook(STEP_ANIMATING_IN);
    // The wizard's own scale counts here, so it must be set before this call. On a stage 800 high,
    // a panel of 600 at scale 1 stops at 800 - 600 - 50 = 150.
    _targetY = app::Config::stageHeight() - _panelHeight * scaleY() - STAGE_MARGIN;
    tween(_slide, *this, SLIDE_IN, scene::ease::out).animate(scene::property::Y, _targetY);
}

void MapWizard::animateOut() {
    setTouchable(false);
    _targetY = app::Config::stageHeight() + STAGE_MARGIN;
    tween(_slide, *this, SLIDE_OUT, scene::ease::in).animate(scene::property::Y, _targetY).onComplete([this] {
        setVisible(false);
    });
}

// True as soon as the slide out starts, while the panel can still be seen: on a stage 800 high the
// target is then 850.
bool MapWizard::isHiding() const {
    return !visible() || _targetY >= app::Config::stageHeight();
}

void MapWizard::setupTutorial(std::string_view step, std::function<void()> callback) {
    _hookStep = step;
    _hookCallback = std::move(callback);
}

void MapWizard::enter(std::string_view step) {
    // The hook runs before anything changes, so it still finds the step and page that are being
    // left.
    runHook(step);
    _step = step;
    _back->setVisible(false);
    _help->setVisible(false);
    _back->setText(zintar::localization::Locale::text(BACK_TEXT));
    _backAction = nullptr;
    _helpAction = nullptr;
    _title->setText("");
    _mascotMenu->setVisible(false);
    _mascotHelp->setVisible(false);
    _abilityMenu->setVisible(false);
    _abilityHelp->setVisible(false);

    // Stays as it is for the last branch, which also takes any step not named in the others.
    int title = TITLE_MASCOT_MENU;
    if (step == STEP_MASCOT_HELP) {
        _mascotHelp->setVisible(true);
        title = TITLE_MASCOT_HELP;
        _backAction = [this] { enter(STEP_MASCOT_MENU); };
    } else if (step == STEP_ABILITY_MENU) {
        _abilityMenu->setVisible(true);
        title = TITLE_ABILITY_MENU;
        _helpAction = [this] { enter(STEP_ABILITY_HELP); };
        // With no choice of mascots there is no menu to go back to, so back closes the panel.
        if (mascotCount() > 1) {
            _backAction = [this] { enter(STEP_MASCOT_MENU); };
        } else {
            _backAction = [this] { close(); };
        }
    } else if (step == STEP_ABILITY_HELP) {
        _abilityHelp->setVisible(true);
        title = TITLE_ABILITY_HELP;
        _backAction = [this] { enter(STEP_ABILITY_MENU); };
    } else {
        _mascotMenu->setVisible(true);
        _helpAction = [this] { enter(STEP_MASCOT_HELP); };
        _backAction = [this] { close(); };
    }
    _title->setText(zintar::localization::Locale::text(title));
    _back->setVisible(_backAction != nullptr);
    _help->setVisible(_helpAction != nullptr);
}

void MapWizard::close() {
    // The slide comes first, so a listener to CLOSING that asks isHiding gets true. A direct call
    // of animateOut does not bubble the event.
    animateOut();
    bubbleEvent(CLOSING);
}

void MapWizard::onBack() {
    // A copy is run, because enter clears _backAction while the action is still at work; without
    // it the running function would destroy itself.
    if (const std::function<void()> action = _backAction) {
        action();
    }
}

void MapWizard::onHelp() {
    if (const std::function<void()> action = _helpAction) {
        action();
    }
}

void MapWizard::runHook(std::string_view step) {
    if (step == _hookStep && _hookCallback) {
        // Copied because the callback may call setupTutorial or reset, and both replace
        // _hookCallback.
        const std::function<void()> callback = _hookCallback;
        callback();
    }
}

} // namespace controls::map
