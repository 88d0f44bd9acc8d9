/*
 * Puts one reusable message box on the stage and sends a press on its buttons to the callbacks
 * that came with it. showMessageBox shows the screen, hands the content to its mediator and stores
 * the callbacks; onButtonClicked later picks one by the button's index. The stored callbacks
 * double as the sign that a box is up: they are filled on showing and emptied on hiding, and
 * isFree and isShowing read them.
 */
#include "contexts/MessageBoxComponent.h"

#include "app/Publisher.h"
#include "foundation/localization/Locale.h"
#include "mediators/shell/MessageBoxScreenMediator.h"

namespace contexts {

namespace {

constexpr std::string_view SCREEN = "msg";
constexpr int TEXT_YES = 1014;
constexpr int TEXT_NO = 1015;
constexpr std::size_t BUTTON_COUNT = 2;

} // namespace

void MessageBoxComponent::onInit() {
    janitor().subscribe(app::Publisher::MESSAGE_BOX_BUTTON_CLICKED, this, &MessageBoxComponent::onButtonClicked);
    context().registerScreenType<views::MessageBoxScreen, mediators::MessageBoxScreenMediator>(SCREEN, LAYER_MESSAGE);
    context().registerSignalHandler(HANDLER_LOAD_MESSAGE_BOX, [this] { context().loadScreen(SCREEN); });
}

int MessageBoxComponent::showMessageBox(const std::string& message, const std::string& messageIcon,
                                        const std::vector<std::string>& buttonLabels, std::vector<Callback> callbacks,
                                        const std::vector<std::string>& icons,
                                        const std::optional<views::PanelPlace>& inPanel) {
    context().showScreen(SCREEN);
    context().callMediatorFunction(SCREEN, &mediators::MessageBoxScreenMediator::setupMessageBox, message, messageIcon,
                                   buttonLabels, icons, inPanel);
    // Padded to two even when fewer are given, so that the list is not empty while a box is up. A
    // missing callback becomes an empty one, which a press skips; any past the second are dropped.
    callbacks.resize(BUTTON_COUNT);
    _callbacks = std::move(callbacks);
    return ++_boxesShown;
}

void MessageBoxComponent::hideMessageBox() {
    // Never removed, so that the next box is there at once.
    context().hideScreen(SCREEN, {}, true);
    _callbacks.clear();
}

bool MessageBoxComponent::isFree() const {
    const zintar::display::Screen* box = context().getScreen(SCREEN);
    return _callbacks.empty() && box && box->isLoaded();
}

void MessageBoxComponent::ask(const std::string& question, Callback onYes, Callback onNo) {
    using zintar::localization::Locale;
    // "No" is button 0 and "yes" is button 1, so labels and callbacks must keep the same order.
    showMessageBox(question, "", {Locale::text(TEXT_NO), Locale::text(TEXT_YES)},
                   {closeThen(std::move(onNo)), closeThen(std::move(onYes))});
}

MessageBoxComponent::Callback MessageBoxComponent::closeThen(Callback callback) {
    return [this, callback = std::move(callback)] {
        // Hidden first, so that a callback which shows a box of its own does not have it closed
        // again.
        hideMessageBox();
        if (callback) {
            callback();
        }
    };
}

void MessageBoxComponent::onButtonClicked(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _callbacks.size() || !_callbacks[index]) {
        return;
    }
    // Held, since the callback usually hides the box, which forgets it.
    const Callback callback = _callbacks[index];
    callback();
}

} // namespace contexts
