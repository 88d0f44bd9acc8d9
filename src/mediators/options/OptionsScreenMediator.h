#pragma once

#include "display/Mediator.h"
#include "views/options/OptionsScreen.h"

namespace mediators {

/// Turns the options screen's events into bus topics, and the sound switches and the profile back into the screen.
class OptionsScreenMediator : public display::MediatorOf<views::OptionsScreen> {
public:
    explicit OptionsScreenMediator(views::OptionsScreen& view) : MediatorOf(view) {}

    // Called by name through the context.
    void hideMenu() { view().showMenu(false); }
    void showMenu(bool show) { view().showMenu(show); }
    void setIsInGame(bool state) { view().setIsInGame(state); }
    void setRaceRoom(std::optional<scene::Rect> room) { view().setRaceRoom(room); }
    void setPauseButton(bool visible) { view().setPauseButton(visible); }
    void setAvatarSelect(bool visible) { view().setAvatarSelect(visible); }

protected:
    void onLoadComplete() override;

private:
    void onMenuStateChanged();
    void onUserProfileChanged();
};

} // namespace mediators
