#include "mediators/shell/LoadingScreenMediator.h"

#include "app/Publisher.h"

namespace mediators {

using app::Publisher;

LoadingScreenMediator::LoadingScreenMediator(views::LoadingScreen& view) : MediatorOf(view) {
    // From the start: the splash has nothing to load, and the progress comes before it is attached.
    subscribe(Publisher::LOADING_PERCENT_CHANGED, [this](double percent) { this->view().setPercent(percent); });
}

void LoadingScreenMediator::onShow() {
    Publisher::send(Publisher::LOADING_SPLASH_SCREEN_SHOWN);
}

} // namespace mediators
