#pragma once

#include "display/Mediator.h"
#include "views/shell/BackdropScreen.h"

namespace mediators {

/// Ties the backdrop to the race: it climbs with the user's board, and stops while the race is paused.
class BackdropScreenMediator : public zintar::display::MediatorOf<views::BackdropScreen> {
public:
    using MediatorOf::MediatorOf;

    void backgroundDrift() { view().backgroundDrift(); }
    void backgroundClimb() { view().backgroundClimb(); }
    void backgroundIntro() { view().backgroundIntro(); }

    void onShow() override;

protected:
    void onLoadComplete() override;

private:
    int _mainSimId = views::BackdropScreen::MAIN_SIM_ID;
};

} // namespace mediators
