#pragma once

#include "display/Mediator.h"
#include "views/shell/NotificationScreen.h"

namespace mediators {

/// Passes toasts on to the screen, and tells the bus when the last has gone.
class NotificationScreenMediator : public zintar::display::MediatorOf<views::NotificationScreen> {
public:
    using MediatorOf::MediatorOf;

    void queueMessage(std::string text, std::string icon, std::function<void()> callback) {
        view().queueMessage(std::move(text), std::move(icon), std::move(callback));
    }

protected:
    void onLoadComplete() override;
};

} // namespace mediators
