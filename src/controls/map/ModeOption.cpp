#include "controls/map/ModeOption.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr double TEXT_GAP = 5;

} // namespace

ModeOption::ModeOption(scene::TexturePtr icon, std::string mode, const std::string& text, double maxWidth,
                       double maxHeight)
    : _mode(std::move(mode)) {
    const auto picture = add<zintar::display::Image>(std::move(icon));
    if (picture->height() > maxHeight) {
        picture->setScale(maxHeight / picture->height());
    }
    const double iconWidth = picture->width();
    const double iconHeight = picture->height();
    const auto label =
        add<zintar::display::TextField>(std::max(0.0, maxWidth - iconWidth - TEXT_GAP), iconHeight, text, iconHeight);
    label->setAutoScale(true);
    label->setHAlign(scene::HAlign::Left);
    // Narrowed to the text, so that the option is as wide as what it shows.
    label->setWidth(std::ceil(label->textBounds().right()));
    label->setX(iconWidth + TEXT_GAP);
}

} // namespace controls::map
