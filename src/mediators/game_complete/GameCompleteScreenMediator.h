#pragma once

#include "display/Mediator.h"
#include "mediators/game/GameCompleteFlow.h"
#include "views/game_complete/GameCompleteScreen.h"

#include <string>

namespace mediators {

/// Joins the lineup and results screen to the race flow: it fills the screen for the state that it was last given
/// whenever the screen is shown, and passes the screen's touches on to the bus.
class GameCompleteScreenMediator : public display::MediatorOf<views::GameCompleteScreen>, public GameCompleteFlow {
public:
    explicit GameCompleteScreenMediator(views::GameCompleteScreen& view);

    void createCharacters(const Atlases& atlases) override;
    void setState(std::string_view state) override;
    void onShow() override;

    /// "Welcome!" outside the puzzle race; otherwise the puzzle's group and number.
    static std::string lineupTitle();

private:
    std::string _screenState;
};

} // namespace mediators
