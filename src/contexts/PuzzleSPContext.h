#pragma once

#include "contexts/SharedContext.h"

namespace contexts {

/// The flow of the single-player game: title, map, race and back. Making it starts the game.
class PuzzleSPContext : public SharedContext {
public:
    explicit PuzzleSPContext(app::App& app);

private:
    void addTutorial();
    void addPuzzleMap();
    void addTitle();
    void addAds();
    void addRatePrompt();
};

} // namespace contexts
