/*
 * Works out where the logo, title and loading bar go, then shows the pictures on the host's native
 * layer. The layout is in stage points, and the constructor stretches it to the screen's units
 * only when placing pictures. The handles in the object keep the pictures up, while the layout
 * itself sits at file scope and outlasts them.
 */
#include "shell/MobileSplashScreen.h"

#include "app/Config.h"
#include "platform/Media.h"
#include "shell/BuiltIn.h"
#include "shell/StageSizeCalculator.h"

#include <cmath>

namespace app {

namespace {

// Holds the defaults until the first splash is constructed, and each later one overwrites it.
SplashLayout latestLayout;

SplashLayout::Size sizeOf(const platform::Bitmap& picture, double scale = 1) {
    return {picture.widthInPoints() * scale, picture.heightInPoints() * scale};
}

} // namespace

SplashLayout SplashLayout::arrange(Size stage, Size logo, Size title) {
    using std::trunc;
    const double room = stage.width - SIDE_MARGIN;
    // A title 540 wide on a stage of 390 has 270 of room, so everything shrinks by 0.5; a title
    // that fits is never enlarged.
    const double scale = title.width > room ? room / title.width : 1;
    logo = {trunc(logo.width * scale), trunc(logo.height * scale)};
    title = {trunc(title.width * scale), trunc(title.height * scale)};

    const double blockHeight = trunc(logo.height + title.height + scale * LOADING_BAR_HEIGHT + scale * TITLE_OFFSET_Y +
                                     scale * LOADING_BAR_OFFSET_Y);
    const double top = trunc((stage.height - blockHeight) / 2);
    // The gaps are truncated one by one, which keeps the positions on whole points.
    const double titleY = top + logo.height + trunc(TITLE_OFFSET_Y * scale);
    return {.componentScale = scale,
            .logoPos = {trunc((stage.width - logo.width) / 2), top},
            .titlePos = {trunc((stage.width - title.width) / 2), titleY},
            .loadingBarPos = {0, titleY + title.height + trunc(LOADING_BAR_OFFSET_Y * scale)}};
}

MobileSplashScreen::MobileSplashScreen(bool portrait, int stageWidth, int stageHeight, bool show) {
    const auto logo = builtInPicture(LoadingLogo);
    const auto title = builtInPicture(LoadingText);
    const SplashLayout::Size stage{static_cast<double>(stageWidth), static_cast<double>(stageHeight)};
    // Stored before the early return, because layout() has to be right even when nothing is shown.
    latestLayout = SplashLayout::arrange(stage, sizeOf(*logo), sizeOf(*title));
    if (!show) {
        return;
    }

    platform::Media& media = platform::media();
    const platform::PixelSize screen = oriented(
        Config::isNativeApp() ? media.window.fullScreenSize() : platform::PixelSize{stageWidth, stageHeight}, portrait);
    // The stage sides are doubles, so this division keeps its fraction.
    const double scaleX = screen.width / stage.width;
    const double scaleY = screen.height / stage.height;
    const auto place = [&](std::shared_ptr<platform::Bitmap> picture, SplashLayout::Position at,
                           SplashLayout::Size size, double tileWidth = 0) {
        _pictures.push_back(media.nativeLayer.show({std::move(picture), at.x * scaleX, at.y * scaleY,
                                                    size.width * scaleX, size.height * scaleY, tileWidth * scaleX}));
    };
    const auto background = builtInPicture(LoadingBG);
    // Only the background passes a tile width, its own unscaled one, while its area covers the
    // whole stage.
    place(background, {}, stage, background->widthInPoints());
    place(logo, latestLayout.logoPos, sizeOf(*logo, latestLayout.componentScale));
    place(title, latestLayout.titlePos, sizeOf(*title, latestLayout.componentScale));
}

const SplashLayout& MobileSplashScreen::layout() {
    return latestLayout;
}

} // namespace app
