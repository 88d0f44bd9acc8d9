/*
 * Shows the notification screen whenever a message is queued, passes the message on to the
 * screen's mediator, and hides the screen once NOTIFICATIONS_COMPLETE is published.
 */
#include "contexts/NotificationComponent.h"

#include "app/Publisher.h"
#include "mediators/shell/NotificationScreenMediator.h"

namespace contexts {

namespace {

constexpr std::string_view SCREEN = "notification";

} // namespace

void NotificationComponent::onInit() {
    context().registerScreenType<views::NotificationScreen, mediators::NotificationScreenMediator>(SCREEN,
                                                                                                   LAYER_OVERLAY);
    janitor().subscribe(app::Publisher::NOTIFICATIONS_COMPLETE, [this] { context().hideScreen(SCREEN); });
    context().registerSignalHandler(HANDLER_LOAD_NOTIFICATION_SCREEN, [this] { context().loadScreen(SCREEN); });
}

void NotificationComponent::queueMessage(std::string text, std::string icon, std::function<void()> callback) {
    // Asked for with every message, because the screen is hidden again each time the queue is
    // reported complete.
    context().showScreen(SCREEN);
    context().callMediatorFunction(SCREEN, &mediators::NotificationScreenMediator::queueMessage, std::move(text),
                                   std::move(icon), std::move(callback));
}

} // namespace contexts
