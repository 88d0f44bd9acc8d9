/*
 * Once loading is complete, republishes the screen's completion event as the bus topic of the same
 * name.
 */
#include "mediators/shell/NotificationScreenMediator.h"

#include "app/Publisher.h"

namespace mediators {

using app::Publisher;

void NotificationScreenMediator::onLoadComplete() {
    listen(views::NotificationScreen::NOTIFICATIONS_COMPLETE,
           [] { Publisher::send(Publisher::NOTIFICATIONS_COMPLETE); });
}

} // namespace mediators
