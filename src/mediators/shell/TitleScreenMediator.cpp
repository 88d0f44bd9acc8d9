/*
 * Republishes the title view's click event as a bus topic, once loading is complete.
 */
#include "mediators/shell/TitleScreenMediator.h"

#include "app/Publisher.h"

namespace mediators {

using app::Publisher;

void TitleScreenMediator::onLoadComplete() {
    listen(views::TitleScreen::TITLE_SCREEN_CLICKED, [] { Publisher::send(Publisher::TITLE_SCREEN_CLICKED); });
}

} // namespace mediators
