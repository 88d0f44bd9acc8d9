#pragma once

#include "contexts/BaseContext.h"
#include "contexts/MessageBoxComponent.h"
#include "contexts/NotificationComponent.h"

namespace contexts {

/// The components and the wiring that every flow of the game has.
class SharedContext : public BaseContext {
public:
    /// Later components are handed these.
    MessageBoxComponent& messageBoxComponent() const { return *getComponentByType<MessageBoxComponent>(); }
    NotificationComponent& notificationComponent() const { return *getComponentByType<NotificationComponent>(); }

protected:
    explicit SharedContext(app::App& app);

private:
    void addComponents();
    void wireSignals();

    // The map hides the backdrop, so credits that are opened over the map must bring it along.
    void handlerCreditsShowBackdrop();
    void handlerCreditsIgnoreBackdrop();
};

} // namespace contexts
