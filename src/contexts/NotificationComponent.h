#pragma once

#include "contexts/ContextComponent.h"

#include <functional>
#include <string>

namespace contexts {

/// Tells the player things that need no answer, as toasts that follow one another.
class NotificationComponent : public ContextComponent {
public:
    /// `icon` names a region of the options menu's page, or is empty. The callback runs when the toast has gone.
    void queueMessage(std::string text, std::string icon = {}, std::function<void()> callback = {});

protected:
    void onInit() override;
};

} // namespace contexts
