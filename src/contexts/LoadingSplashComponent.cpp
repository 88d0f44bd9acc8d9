/*
 * Shows the splash, then each frame publishes a combined progress of screens and assets until the
 * assets are complete and it hides.
 */
#include "contexts/LoadingSplashComponent.h"

#include "app/Publisher.h"
#include "mediators/shell/LoadingScreenMediator.h"
#include "shell/App.h"

#include <algorithm>

namespace contexts {

void LoadingSplashComponent::onInit() {
    context().registerScreenType<views::LoadingScreen, mediators::LoadingScreenMediator>(SCREEN, LAYER_CREDITS);
    registerHandler(HANDLER_SHOW_LOADING_SPLASH, &LoadingSplashComponent::handlerShowLoadingSplash);
}

void LoadingSplashComponent::handlerShowLoadingSplash() {
    // Setting both counts afresh keeps an earlier showing from affecting this one.
    _screensToLoad = _screensLeft = context().screenManager().getScreensLoadingCount();
    context().showScreen(SCREEN);
}

double LoadingSplashComponent::progress(int screensToLoad, int screensLeft, double assetFraction) {
    if (screensToLoad <= 0) {
        return std::min(assetFraction, 1.0);
    }
    // With 4 screens, 3 left and half the assets, this gives (4 - 3 + 0.5) / 4 = 0.375. With none
    // left and an asset share of 1 it would be 1.25, hence the cap.
    return std::min((screensToLoad - screensLeft + assetFraction) / screensToLoad, 1.0);
}

void LoadingSplashComponent::onUpdate(double /*deltaTime*/) {
    if (!context().isScreenShown(SCREEN)) {
        return;
    }
    _screensLeft = context().screenManager().getScreensLoadingCount();
    // Screens queued later raise the total, so the finished count cannot turn negative.
    _screensToLoad = std::max(_screensToLoad, _screensLeft);
    const double assets = context().getApp().assetManager().getLoadPercent();
    app::Publisher::send_p(app::Publisher::LOADING_PERCENT_CHANGED, progress(_screensToLoad, _screensLeft, assets));
    if (assets == 1) {
        context().hideScreen(SCREEN);
    }
}

} // namespace contexts
