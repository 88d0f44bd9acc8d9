#pragma once

#include "contexts/BaseContext.h"

namespace contexts {

/// The components and the wiring that every flow of the game has.
class SharedContext : public BaseContext {
protected:
    explicit SharedContext(app::App& app);

private:
    void addComponents();
    void wireSignals();

    // The map hides the backdrop, so credits that are opened over the map must bring it along.
    void handlerCreditsShowBackdrop();
    void handlerCreditsIgnoreBackdrop();
};

} // namespace contexts
