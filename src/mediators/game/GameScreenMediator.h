#pragma once

#include "app/Publisher.h"
#include "display/Mediator.h"
#include "views/game/GameScreen.h"

namespace mediators {

/// Joins the race screen to the model: the model's topics become calls of the screen, and the screen's events become
/// topics. It makes the local player's input mediator, and offers the race flow initGame and animateComponentsIn.
class GameScreenMediator : public display::MediatorOf<views::GameScreen> {
public:
    explicit GameScreenMediator(views::GameScreen& view);

    /// Before the screen is shown, so before it loads.
    void initGame();
    void animateComponentsIn();

    void onShow() override;

private:
    void onScreenLoaded();
    void onScreenAssembled();
    void onScreenReady();
    void onPause(bool paused);
    void onSimReset(simulation::Sim& sim);
    void onSimChanged(simulation::Sim& sim);
    void onAllGamesOver();
    void onStatsChanged(const app::Standings& standings);

    bool _needToSendReady = false;
};

} // namespace mediators
