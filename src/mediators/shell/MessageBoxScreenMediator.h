#pragma once

#include "display/Mediator.h"
#include "views/shell/MessageBoxScreen.h"

namespace mediators {

/// Fills the message box, and puts its presses on the bus.
class MessageBoxScreenMediator : public zintar::display::MediatorOf<views::MessageBoxScreen> {
public:
    explicit MessageBoxScreenMediator(views::MessageBoxScreen& view);

    void setupMessageBox(const std::string& message, const std::string& messageIcon,
                         const std::vector<std::string>& buttons, const std::vector<std::string>& icons,
                         const std::optional<views::PanelPlace>& inPanel) {
        view().setupMessageBox(message, messageIcon, buttons, icons, inPanel);
    }
};

} // namespace mediators
