#include "contexts/TitleScreenComponent.h"

#include "app/Publisher.h"
#include "mediators/shell/TitleScreenMediator.h"

namespace contexts {

void TitleScreenComponent::onInit() {
    context().registerScreenType<views::TitleScreen, mediators::TitleScreenMediator>(SCREEN, LAYER_BASE);
    registerHandler(HANDLER_SHOW_TITLE_SCREEN, &TitleScreenComponent::handlerShowTitleScreen);
    janitor().subscribe(app::Publisher::TITLE_SCREEN_CLICKED, this, &TitleScreenComponent::onTitleClicked);
}

void TitleScreenComponent::handlerShowTitleScreen() {
    context().showScreen(SCREEN);
}

void TitleScreenComponent::onTitleClicked() {
    // The hide makes the title untouchable at once, so a second tap sends nothing.
    context().hideScreen(SCREEN);
    context().sendSignal(SIGNAL_TITLE_SCREEN_HIDDEN);
}

} // namespace contexts
