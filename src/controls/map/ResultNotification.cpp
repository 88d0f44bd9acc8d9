/*
 * Lays out one row for good in its constructor: a band whose picture sets the row's size, an
 * optional icon centred on the band's height, and a line of text that shrinks to fit.
 */
#include "controls/map/ResultNotification.h"

#include "display/Image.h"
#include "display/TextField.h"
#include "display/controls/MirrorWindow.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr double ICON_LEFT = 16;
// Fixed whether or not there is an icon, so the texts of all rows line up.
constexpr double TEXT_LEFT = 48;
/// The text leaves this much of the band's width, so that it keeps clear of the rounded right end.
constexpr double TEXT_INSET = 61;
constexpr double TEXT_HEIGHT = 36;
constexpr double TEXT_SIZE = 22;

} // namespace

ResultNotification::ResultNotification(const zintar::display::PageAsset& page, const std::string& text,
                                       const std::optional<std::string>& icon) {
    const auto band = add<zintar::display::controls::MirrorWindow>(page["result_notification"]);
    band->setTouchable(false);
    const double width = band->width();
    const double height = band->height();
    if (icon) {
        const auto picture = add<zintar::display::Image>(page[*icon]);
        picture->setPosition(ICON_LEFT, std::round((height - picture->height()) / 2));
    }
    // Of the 61 taken off the width, 48 lie to the left of the text, which leaves 13 free at its
    // right.
    const auto line = add<zintar::display::TextField>(width - TEXT_INSET, TEXT_HEIGHT, text, TEXT_SIZE);
    line->setHAlign(scene::HAlign::Left);
    line->setAutoScale(true);
    line->setPosition(TEXT_LEFT, (height - TEXT_HEIGHT) / 2 - 1);
    // Lets the row be centred in its parent at x 0.
    setPivotX(std::round(width / 2));
}

} // namespace controls::map
