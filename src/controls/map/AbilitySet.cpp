/*
 * Builds one ability card in either of two layouts and shows its locked and pressed states. The
 * constructor settles the price's icon and text, adds a fixed back and a movable content layer,
 * and hands over to the portrait or the landscape builder, both of which measure the face and call
 * addCost. The builders collect the icons and names in shared lists, which setLock later dims and
 * setNameSize later resizes. Pressing moves the content layer alone, so the back stays still
 * beneath it. The price box and the banner exist only in landscape, so code that serves both
 * layouts checks for them.
 */
#include "controls/map/AbilitySet.h"

#include "app/Config.h"
#include "foundation/localization/Locale.h"

#include <algorithm>
#include <cmath>

namespace controls::map {

namespace {

constexpr int FREE_TEXT = 1011;
constexpr double PRESS_DIP = 5;
constexpr double DIM_CONTENT = 0.5;
constexpr double DIM_TITLE = 0.3;
constexpr double DIM_BANNER = 0.2;
constexpr int BANNER_COUNT = 3;

// Portrait: a wide card with the name and price on the left and the abilities in a row on the right.
constexpr double P_LEFT = 18;
constexpr double P_TITLE_TOP = 14;
constexpr double P_TITLE_WIDTH = 150;
constexpr double P_TITLE_HEIGHT = 34;
constexpr double P_TITLE_SIZE = 26;
constexpr double P_COST_TOP = 54;
constexpr double P_COST_HEIGHT = 34;
constexpr double P_ICONS_LEFT = 160;
constexpr double P_ICONS_RIGHT = 14;
constexpr double P_ICON_STEP = 40;

// Landscape: a tall card with the price at its top, the abilities in a column and its name on a banner.
constexpr double L_COST_TOP = 14;
constexpr double L_COST_WIDTH = 136;
constexpr double L_COST_SIZE = 24;
constexpr double L_LIST_TOP = 62;
constexpr double L_ROW_STEP = 44;
constexpr double L_ICON_LEFT = 18;
constexpr double L_NAME_LEFT = 64;
/// The names keep inside the dashed border of the face, and clear of the widest icon.
constexpr double L_NAME_RIGHT = 20;
constexpr double L_NAME_GAP = 8;
constexpr double L_NAME_HEIGHT = 30;
constexpr double L_NAME_SIZE = 20;
constexpr double L_BANNER_BOTTOM = 14;
constexpr double L_TITLE_SIZE = 24;
/// The banner's cloth, above its folded tails.
constexpr double L_BANNER_CLOTH = 34;

constexpr double ICON_GAP = 6;

// Anything that costs nothing gets the "blank" picture, whatever its currency, and addCost
// recognises that name to leave out the icon. Currencies other than 1 all show coins.
std::string costIcon(int currency, int cost) {
    if (cost <= 0) {
        return "blank";
    }
    return currency == 1 ? "currency_premium" : "currency_coins";
}

} // namespace

AbilitySet::AbilitySet(const zintar::display::PageAsset& page, ButtonSounds sounds, int abilityId, int titleId,
                       int currency, int cost, const std::vector<const simulation::Ability*>& abilities)
    : _page(page),
      _sounds(std::move(sounds)),
      _abilityId(abilityId),
      _costIcon(costIcon(currency, cost)),
      _costText(cost > 0 ? std::to_string(cost) : zintar::localization::Locale::text(FREE_TEXT)) {
    const bool portrait = app::Config::isPortraitMode();
    _back = add<zintar::display::Image>(page[portrait ? "ability_option_bg_back_small" : "ability_option_bg_back"]);
    _back->setTouchable(true);
    // Whatever should dip with a press must be a child of this layer, not of the card itself.
    _content = add<zintar::display::Sprite>();
    // The face has to exist before either builder runs, as both take the card's dimensions from
    // it.
    _face = _content->add<zintar::display::Image>(page[portrait ? "ability_option_bg_small" : "ability_option_bg"]);
    _face->setTouchable(true);
    const std::string title = zintar::localization::Locale::text(titleId);
    if (portrait) {
        buildPortrait(title, abilities);
    } else {
        buildLandscape(title, abilityId, abilities);
    }
    setTouchable(true);
}

void AbilitySet::buildPortrait(const std::string& title, const std::vector<const simulation::Ability*>& abilities) {
    _title = _content->add<zintar::display::TextField>(P_TITLE_WIDTH, P_TITLE_HEIGHT, title, P_TITLE_SIZE);
    _title->setHAlign(scene::HAlign::Left);
    _title->setAutoScale(true);
    _title->setPosition(P_LEFT, P_TITLE_TOP);
    addCost(*_content, P_LEFT, P_COST_TOP, P_TITLE_WIDTH, P_COST_HEIGHT);

    const double width = _face->width();
    const double middle = _face->height() / 2;
    const double room = width - P_ICONS_LEFT - P_ICONS_RIGHT;
    // On a face 294 wide the room is 120. Two icons keep the full step of 40 and are centred on
    // 200 and 240; four get a step of 30 and are centred on 175, 205, 235 and 265. The empty case
    // avoids a division by zero.
    const double step = std::min(P_ICON_STEP, abilities.empty() ? 0 : room / static_cast<double>(abilities.size()));
    const double left = P_ICONS_LEFT + (room - step * static_cast<double>(abilities.size())) / 2;
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        // A step of 30 leaves 27 for the icon, so one 36 wide is scaled to 0.75. The cap of 1
        // keeps small icons from being enlarged.
        const auto icon = _content->add<zintar::display::Image>(_page[abilities[i]->imageSmall]);
        // Four icons share a portrait card's row, so they shrink a little to stay apart.
        icon->setScale(std::min(1.0, (step - ICON_GAP / 2) / icon->width()));
        // With the pivot in the middle, the position set next is the icon's centre rather than its
        // corner.
        icon->centrePivot();
        icon->setPosition(std::round(left + step * (static_cast<double>(i) + 0.5)), std::round(middle));
        _abilityParts.push_back(icon);
    }
}

void AbilitySet::buildLandscape(const std::string& title, int abilityId,
                                const std::vector<const simulation::Ability*>& abilities) {
    const double width = _face->width();
    const double height = _face->height();
    // The box must be made before addCost is called, since its presence is what tells addCost to
    // centre the price.
    _costBox = _content->add<zintar::display::controls::Window>(L_COST_WIDTH, _page["ability_cost_edge"],
                                                                _page["ability_cost_mid"]);
    _costBox->setPosition(std::round((width - L_COST_WIDTH) / 2), L_COST_TOP);
    addCost(*_content, _costBox->x(), L_COST_TOP, L_COST_WIDTH, _costBox->height());
    _cost->setFontSize(L_COST_SIZE);

    const auto& locale = zintar::localization::Locale::instance();
    double nameLeft = L_NAME_LEFT;
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        const double middle = L_LIST_TOP + L_ROW_STEP * (static_cast<double>(i) + 0.5);
        const auto icon = _content->add<zintar::display::Image>(_page[abilities[i]->imageSmall]);
        icon->setPosition(L_ICON_LEFT, std::round(middle - icon->height() / 2));
        // An icon 36 wide ends at 54, which with the gap gives 62, so the names stay at 64; one 50
        // wide pushes the whole column to 76.
        nameLeft = std::max(nameLeft, std::ceil(icon->x() + icon->width() + L_NAME_GAP));
        // The name starts with no width because its column is known only once every icon has been
        // measured; the second loop gives it its place and width.
        const auto name = _content->add<zintar::display::TextField>(0, L_NAME_HEIGHT,
                                                                    locale.getText(abilities[i]->title), L_NAME_SIZE);
        name->setHAlign(scene::HAlign::Left);
        name->setAutoScale(true);
        name->setY(std::round(middle - L_NAME_HEIGHT / 2));
        _abilityParts.push_back(icon);
        _abilityParts.push_back(name);
        _rows.emplace_back(icon, name);
    }
    // The names start in one column, after the widest icon.
    for (const auto& [icon, name] : _rows) {
        name->setX(nameLeft);
        name->setWidth(width - nameLeft - L_NAME_RIGHT);
    }
    // The size that fits depends on the field's width, so this has to follow the loop above. It
    // brings all names on this card to the smallest size that any of them needs.
    setNameSize(nameSize());

    // An id outside 0 to 2 has no banner of its own here and falls back to banner 0.
    const int banner = abilityId >= 0 && abilityId < BANNER_COUNT ? abilityId : 0;
    _banner = _content->add<zintar::display::Image>(_page["ability_banner_" + std::to_string(banner)]);
    _banner->setPosition(std::round((width - _banner->width()) / 2), height - L_BANNER_BOTTOM - _banner->height());
    _title = _content->add<zintar::display::TextField>(_banner->width() * 0.7, L_BANNER_CLOTH, title, L_TITLE_SIZE);
    _title->setAutoScale(true);
    _title->setPosition(std::round((width - _title->width()) / 2), _banner->y() + 2);
}

void AbilitySet::addCost(zintar::display::Sprite& parent, double x, double y, double width, double height) {
    _currency = parent.add<zintar::display::Image>(_page[_costIcon]);
    _cost = parent.add<zintar::display::TextField>(width, height, _costText, height * 0.7);
    _cost->setAutoScale(true);
    // The icon and the price stand together: in the middle of a box, or from the left of a portrait card.
    const double textWidth = std::ceil(_cost->textBounds().width);
    const bool hasIcon = _costIcon != "blank";
    const double iconWidth = hasIcon ? _currency->width() + ICON_GAP : 0;
    const bool centred = _costBox != nullptr;
    const double left = centred ? x + std::round((width - iconWidth - textWidth) / 2) : x;
    _currency->setVisible(hasIcon);
    _currency->setPosition(left, std::round(y + (height - _currency->height()) / 2));
    // The field shrinks to its measured text, so that left alignment puts the price right beside
    // the icon.
    _cost->setWidth(textWidth);
    _cost->setHAlign(scene::HAlign::Left);
    _cost->setPosition(left + iconWidth, y);
}

// Starts from the names' nominal size, so the result is never larger than that. A portrait card
// has no rows and returns 20, which leaves the minimum that AbilityMenu takes over the cards
// unaffected.
double AbilitySet::nameSize() const {
    double size = L_NAME_SIZE;
    for (const auto& [icon, name] : _rows) {
        size = std::min(size, name->shownFontSize());
    }
    return size;
}

void AbilitySet::setNameSize(double size) {
    for (const auto& [icon, name] : _rows) {
        name->setFontSize(size);
    }
}

// Each value is set outright for both states instead of being scaled from the current one, so
// repeated calls do not add up and unlocking restores full colour and opacity. The title and
// banner fade further than the rest.
void AbilitySet::setLock(bool locked) {
    _locked = locked;
    const scene::Colour tint = locked ? LOCKED_TINT : scene::WHITE;
    _back->setColour(tint);
    _face->setColour(tint);
    if (_costBox) {
        _costBox->tint(tint);
    }
    const double dim = locked ? DIM_CONTENT : 1;
    for (const auto& part : _abilityParts) {
        part->setAlpha(dim);
    }
    _cost->setAlpha(dim);
    _currency->setAlpha(dim);
    _title->setAlpha(locked ? DIM_TITLE : 1);
    if (_banner) {
        _banner->setAlpha(locked ? DIM_BANNER : 1);
    }
    setTouchable(!locked);
}

void AbilitySet::mouseDown() {
    // An absolute position, so a repeated press does not sink the content any further.
    _content->setY(PRESS_DIP);
    if (_sounds.down) {
        _downChannel = _sounds.down->play();
    }
}

void AbilitySet::mouseUp() {
    _content->setY(0);
    // Taking the channel out of the member means that a second release finds nothing left to stop.
    // The press sound ends here, before the release sound starts.
    if (const auto channel = std::exchange(_downChannel, nullptr)) {
        channel->stop();
    }
    if (_sounds.up) {
        _sounds.up->play();
    }
}

} // namespace controls::map
