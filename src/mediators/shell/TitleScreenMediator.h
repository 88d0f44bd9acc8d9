#pragma once

#include "display/Mediator.h"
#include "views/shell/TitleScreen.h"

namespace mediators {

/// Puts the title's tap on the bus.
class TitleScreenMediator : public zintar::display::MediatorOf<views::TitleScreen> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onLoadComplete() override;
};

} // namespace mediators
