/*
 * Relays the box's button presses to the bus with the button's index, listening from construction
 * rather than from load completion.
 */
#include "mediators/shell/MessageBoxScreenMediator.h"

#include "app/Publisher.h"

namespace mediators {

using app::Publisher;

MessageBoxScreenMediator::MessageBoxScreenMediator(views::MessageBoxScreen& view) : MediatorOf(view) {
    listen(views::MessageBoxScreen::BUTTON_CLICKED,
           [](int index) { Publisher::send_p(Publisher::MESSAGE_BOX_BUTTON_CLICKED, index); });
}

} // namespace mediators
