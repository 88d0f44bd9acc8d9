#pragma once

#include "display/Mediator.h"
#include "views/shell/LoadingScreen.h"

namespace mediators {

/// Moves the splash's bar with the load, and tells the start-up code when the splash is up.
class LoadingScreenMediator : public zintar::display::MediatorOf<views::LoadingScreen> {
public:
    explicit LoadingScreenMediator(views::LoadingScreen& view);

    void onShow() override;
};

} // namespace mediators
