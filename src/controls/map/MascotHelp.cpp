/*
 * Builds one help page: a scaled picture above a text that takes the space left, with the wording
 * chosen by the stage's orientation.
 */
#include "controls/map/MascotHelp.h"

#include "app/Config.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "foundation/localization/Locale.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr int PORTRAIT_TEXT = 31101;
constexpr int LANDSCAPE_TEXT = 31100;
constexpr double MARGIN = 24;
constexpr double TEXT_SIZE = 24;
constexpr double PICTURE_GAP = 10;
constexpr double SHOWN_MASCOT_SCALE = 0.8;

} // namespace

MascotHelp::MascotHelp(const zintar::display::PageAsset& page, double width, double height) {
    const bool portrait = app::Config::isPortraitMode();
    // The first plimbo on the page shows what the text is about.
    const auto picture =
        add<zintar::display::Image>(page[app::Config::at("puzzle_mode.mascots").at(0)["large_image"].text()]);
    // Set before the placing, which reads the picture's width and height.
    picture->setScale(SHOWN_MASCOT_SCALE);
    picture->setPosition(std::round((width - picture->width()) / 2), MARGIN / 2);
    // The text hangs from the picture's lower edge: a picture 120 high at y 12 puts it at 142,
    // which leaves it 246 of a page 400 high.
    const double top = picture->y() + picture->height() + PICTURE_GAP;
    const auto text = add<zintar::display::TextField>(
        width - 2 * MARGIN, height - top - MARGIN / 2,
        zintar::localization::Locale::text(portrait ? PORTRAIT_TEXT : LANDSCAPE_TEXT), TEXT_SIZE);
    text->setAutoScale(true);
    text->setVAlign(scene::VAlign::Top);
    text->setPosition(MARGIN, top);
}

} // namespace controls::map
