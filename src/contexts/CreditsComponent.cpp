/*
 * Shows the credits screen while the configured layers fade out, and reverses both on hiding. Each
 * slot of `_fades` belongs to the layer at the same index of `_fadeOutLayers`, so hiding can find
 * the fades that showing started.
 */
#include "contexts/CreditsComponent.h"

#include "app/Publisher.h"
#include "mediators/shell/CreditsScreenMediator.h"
#include "shell/App.h"

namespace contexts {

void CreditsComponent::onInit() {
    context().registerScreenType<views::CreditsScreen, mediators::CreditsScreenMediator>(SCREEN, LAYER_CREDITS);
    relay(app::Publisher::CREDITS_SCREEN_CLICKED, SIGNAL_CREDITS_CLICKED);
    registerHandler(HANDLER_SHOW_CREDITS, &CreditsComponent::handlerShowCredits);
    registerHandler(HANDLER_HIDE_CREDITS, &CreditsComponent::handlerHideCredits);
}

void CreditsComponent::handlerShowCredits() {
    context().getLayer(LAYER_CREDITS).setVisible(true);
    _fades.resize(_fadeOutLayers.size());
    for (std::size_t i = 0; i < _fadeOutLayers.size(); ++i) {
        // A name that was never added yields the bottom layer, so a misspelt entry would fade that
        // one.
        zintar::display::Sprite& layer = context().getLayer(_fadeOutLayers[i]);
        if (layer.visible()) {
            janitor().tween(app::App::juggler(), _fades[i], layer, FADE_SECONDS, scene::ease::in).fadeTo(0);
        }
    }
    context().showScreen(SCREEN);
}

void CreditsComponent::handlerHideCredits() {
    // A fade-out that still runs would work against the new fade-in, so it leaves the juggler
    // first.
    for (scene::TweenPtr& fade : _fades) {
        if (fade) {
            janitor().jugglerRemove(app::App::juggler(), std::exchange(fade, nullptr));
        }
    }
    _fades.resize(_fadeOutLayers.size());
    for (std::size_t i = 0; i < _fadeOutLayers.size(); ++i) {
        zintar::display::Sprite& layer = context().getLayer(_fadeOutLayers[i]);
        if (layer.visible()) {
            // The layer waits at 0 for one second, then takes another to reach 1.
            layer.setAlpha(0);
            janitor()
                .tween(app::App::juggler(), _fades[i], layer, FADE_SECONDS, scene::ease::out)
                .fadeTo(1)
                .setDelay(FADE_SECONDS);
        }
    }
    context().hideScreen(SCREEN, [this] { context().sendSignal(SIGNAL_CREDITS_HIDDEN); });
}

} // namespace contexts
