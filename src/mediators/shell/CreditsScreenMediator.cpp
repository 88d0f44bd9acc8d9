/*
 * Sends the credits' click topic when a touch on the view ends; touches in the other phases send
 * nothing.
 */
#include "mediators/shell/CreditsScreenMediator.h"

#include "app/Publisher.h"
#include "scene/Touch.h"

namespace mediators {

using app::Publisher;

void CreditsScreenMediator::onLoadComplete() {
    listen(scene::TOUCH, [this](const scene::TouchEvent& event) {
        if (event.touchOn(view(), scene::TouchPhase::Ended)) {
            Publisher::send(Publisher::CREDITS_SCREEN_CLICKED);
        }
    });
}

} // namespace mediators
