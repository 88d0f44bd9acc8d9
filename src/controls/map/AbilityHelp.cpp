/*
 * Lays out a titled list of icon and text rows from top to bottom, all in the constructor. The
 * configuration for the current orientation supplies the title and the entries, the locale turns
 * their ids into text, and the page supplies the icons. A running y carries the layout from row to
 * row, and each row is as tall as the taller of its two parts.
 */
#include "controls/map/AbilityHelp.h"

#include "app/Config.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "foundation/localization/Locale.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr double MARGIN = 18;
constexpr double TITLE_HEIGHT = 34;
constexpr double TITLE_SIZE = 26;
constexpr double TEXT_SIZE = 21;
constexpr double ICON_WIDTH = 44;
constexpr double TEXT_GAP = 12;
constexpr double ROW_GAP = 8;

} // namespace

AbilityHelp::AbilityHelp(const zintar::display::PageAsset& page, double width, double height) {
    const app::ConfigNode help =
        app::Config::at("puzzle_mode.ability_help")[app::Config::isPortraitMode() ? "portrait" : "landscape"];
    const auto& locale = zintar::localization::Locale::instance();
    const auto title = add<zintar::display::TextField>(width - 2 * MARGIN, TITLE_HEIGHT,
                                                       locale.getText(help["title"].integer(0)), TITLE_SIZE);
    title->setAutoScale(true);
    title->setPosition(MARGIN, 0);
    double y = TITLE_HEIGHT + ROW_GAP;
    const double textLeft = MARGIN + ICON_WIDTH + TEXT_GAP;
    const double textWidth = width - textLeft - MARGIN;
    for (const app::ConfigNode& entry : help["abilities"].items()) {
        // The field starts with the whole page's height so that its text has room to be measured;
        // it is cut to the measured height below.
        const auto text =
            add<zintar::display::TextField>(textWidth, height, locale.getText(entry["text"].integer()), TEXT_SIZE);
        text->setHAlign(scene::HAlign::Left);
        text->setVAlign(scene::VAlign::Top);
        const double textHeight = std::ceil(text->textBounds().bottom());
        const auto icon = add<zintar::display::Image>(page[entry["icon"].text()]);
        const double rowHeight = std::max(textHeight, icon->height());
        // An icon 30 wide lands at 18 + 7 = 25, centred in its column of 44; in a row 60 tall, an
        // icon 40 tall starts 10 below y.
        icon->setPosition(MARGIN + std::round((ICON_WIDTH - icon->width()) / 2),
                          std::round(y + (rowHeight - icon->height()) / 2));
        text->setHeight(textHeight);
        text->setPosition(textLeft, std::round(y + (rowHeight - textHeight) / 2));
        y += rowHeight + ROW_GAP;
    }
}

} // namespace controls::map
