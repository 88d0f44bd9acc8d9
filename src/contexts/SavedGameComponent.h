#pragma once

#include "app/Publisher.h"
#include "contexts/ContextComponent.h"

#include <deque>
#include <optional>

namespace contexts {

class MessageBoxComponent;
class NotificationComponent;

/// Tells the player when the saved game cannot be kept, when it is kept again, and when a stored file that could not be
/// used was put aside, and where. Bad news comes in a box that waits until no other box is up, so that it never takes
/// the place of a question; good news is a toast, which also sends away the box of a failure that is over. Neither
/// comes while a race runs.
class SavedGameComponent : public ContextComponent {
public:
    SavedGameComponent(MessageBoxComponent& messageBox, NotificationComponent& notifications);

protected:
    void onInit() override;
    void onUpdate(double deltaTime) override;

private:
    void onNotice(const app::ProfileNotice& notice);

    MessageBoxComponent& _messageBox;
    NotificationComponent& _notifications;
    /// The news not told yet, the oldest first.
    std::deque<app::ProfileNotice> _waiting;
    bool _racing = false;
    /// The number of the box on display that tells of a failed save, if any.
    std::optional<int> _failureBox;
};

} // namespace contexts
