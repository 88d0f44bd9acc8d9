#pragma once

#include "contexts/ContextComponent.h"

namespace contexts {

class MessageBoxComponent;

/// The options screen, which is always at hand: it switches sound and music, saving the choice in the profile, opens
/// the credits, and leaves a race once the player has confirmed it.
class OptionsComponent : public ContextComponent {
public:
    static constexpr std::string_view SCREEN = "options";

    explicit OptionsComponent(MessageBoxComponent& messageBoxComponent) : _msgBoxComp(messageBoxComponent) {}

    void handlerShowOptionsToggler();
    void handlerShowOptionsMenu();
    void handlerShowExitGameplayButton();
    void handlerHideExitGameplayButton();
    void handlerShowAvatarSelect();
    void handlerHideAvatarSelect();
    void handlerShowPauseButton();
    void handlerHidePauseButton();

protected:
    void onInit() override;

private:
    void onSoundToggleClicked();
    void onMusicToggleClicked();
    void onExitGameplayClicked();
    void onExitConfirmed();

    MessageBoxComponent& _msgBoxComp;
};

} // namespace contexts
