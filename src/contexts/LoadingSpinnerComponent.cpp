/*
 * Watches the load share of the assets each frame and shows or hides the spinner when it changes.
 * The spinner gives way to the loading splash and stays loaded between uses.
 */
#include "contexts/LoadingSpinnerComponent.h"

#include "contexts/LoadingSplashComponent.h"
#include "shell/App.h"
#include "views/shell/LoadingSpinnerScreen.h"

namespace contexts {

void LoadingSpinnerComponent::onInit() {
    context().registerScreenType<views::LoadingSpinnerScreen>(SCREEN, LAYER_OVERLAY);
    registerHandler(HANDLER_LOAD_LOADING_SPINNER, &LoadingSpinnerComponent::handlerLoadLoadingSpinner);
}

void LoadingSpinnerComponent::handlerLoadLoadingSpinner() {
    context().loadScreen(SCREEN);
}

void LoadingSpinnerComponent::onUpdate(double /*deltaTime*/) {
    const double assets = context().getApp().assetManager().getLoadPercent();
    // With shares of 0, 0.4, 0.4 and 1 in successive frames, the spinner is shown at the first 0.4
    // and hidden at 1; the repeats do nothing.
    if (assets == _loadingPercent) {
        return;
    }
    _loadingPercent = assets;
    if (assets == 1) {
        if (context().isScreenShown(SCREEN)) {
            context().hideScreen(SCREEN, {}, true);
        }
    } else if (!context().isScreenShown(LoadingSplashComponent::SCREEN) && !context().isScreenShown(SCREEN)) {
        context().showScreen(SCREEN);
    }
}

} // namespace contexts
