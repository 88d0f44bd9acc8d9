/*
 * Builds the whole splash in its constructor from built-in pictures, with the logo and title
 * placed by the layout that MobileSplashScreen supplies. The progress bar is three layers, of
 * which only the middle one, the fill, changes later, through setPercent.
 */
#include "views/shell/LoadingScreen.h"

#include "app/Config.h"
#include "shell/BuiltIn.h"
#include "shell/MobileSplashScreen.h"

#include <cmath>

namespace views {

namespace display = zintar::display;
using display::StretchyImage;
using display::controls::Bar;

LoadingScreen::LoadingScreen() {
    const double stageWidth = app::Config::stageWidth();
    const app::SplashLayout& splash = app::MobileSplashScreen::layout();
    // The atlas has to be filled first, because the frame helper below looks up each picture in
    // it.
    _atlas.emplace(scene::Texture::fromBitmap(app::builtInPicture(app::LoadingPage)),
                   platform::asText(app::builtInBytes(app::LoadingPageXML)), std::string(app::LoadingPageXML));
    const auto frame = [this](std::string_view name) { return _atlas->getTexture(name); };

    const auto background =
        add<StretchyImage>(scene::Texture::fromBitmap(app::builtInPicture(app::LoadingBG)), StretchyImage::STRETCH_X);
    background->setWidth(stageWidth);

    const auto container = add<display::Sprite>();
    const auto placeScaled = [&](std::string_view name, app::SplashLayout::Position at) {
        const auto picture = addTo<display::Image>(*container, frame(name));
        picture->setScale(splash.componentScale);
        picture->setPosition(at.x, at.y);
    };
    placeScaled("zintar_logo", splash.logoPos);
    placeScaled("zintar_text", splash.titlePos);

    // 192 + 2 * 4 = 200. On a stage 391 wide the bar starts at 95, as the half is cut off to keep
    // it on a whole point.
    const int barWidth = static_cast<int>(FILL_WIDTH + 2 * BAR_PADDING);
    const double barX = std::trunc((stageWidth - barWidth) / 2);
    const double barY = splash.loadingBarPos.y;
    addTo<Bar>(*container, barWidth, frame("loading_bg_edge"), frame("loading_bg_mid"))->setPosition(barX, barY);
    // Added between the tube's background and its frame, so the frame covers the fill's edges.
    _fill = addTo<StretchyImage>(*container, frame("loading_progress"), StretchyImage::STRETCH_X);
    _fill->setPosition(barX + BAR_PADDING, barY);
    addTo<Bar>(*container, barWidth, frame("loading_frame_edge"), frame("loading_frame_mid"))->setPosition(barX, barY);
    setPercent(0);
}

void LoadingScreen::setPercent(double percent) {
    _percent = percent;
    // The width follows the value directly, so callers must keep to the range: 0.5 gives 96.
    _fill->setWidth(percent * FILL_WIDTH);
}

} // namespace views
