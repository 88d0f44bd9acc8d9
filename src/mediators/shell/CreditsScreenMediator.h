#pragma once

#include "display/Mediator.h"
#include "views/shell/CreditsScreen.h"

namespace mediators {

/// Ends the credits on a tap anywhere.
class CreditsScreenMediator : public zintar::display::MediatorOf<views::CreditsScreen> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onLoadComplete() override;
};

} // namespace mediators
