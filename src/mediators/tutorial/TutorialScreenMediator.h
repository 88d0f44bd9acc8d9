#pragma once

#include "display/Mediator.h"
#include "views/tutorial/TutorialScreen.h"

namespace mediators {

/// Holds the race still while a run of hints is up, and feeds the overlay the race's news.
class TutorialScreenMediator : public display::MediatorOf<views::TutorialScreen> {
public:
    explicit TutorialScreenMediator(views::TutorialScreen& view);

    /// Called by name through the context.
    void setLevel(int levelId) { view().setLevel(levelId); }

    /// Gives back a pause that the overlay holds, when it leaves the stage for any reason.
    void onHide() override;

private:
    void onMessageShown();
    void onMessageHidden();
    void onSimChanged(simulation::Sim& sim);
    void onGameScreenReady();
    void onGameScreenAssembled();
    void onEnableSend();

    /// Holds one pause of the race for the run of hints on screen.
    bool _tutorialVisible = false;
};

} // namespace mediators
