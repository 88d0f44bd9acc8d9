#pragma once

#include "contexts/ContextComponent.h"

namespace contexts {

/// Decides at the start of each race whether it gets the tutorial's hints, and removes them when the race ends.
class TutorialComponent : public ContextComponent {
public:
    static constexpr std::string_view SCREEN = "tutorial";
    /// The puzzles of the "normal" group that teach something, while they have no star.
    static constexpr int FIRST_TUTORIAL_PUZZLE = 1;
    static constexpr int LAST_TUTORIAL_PUZZLE = 4;

    void handlerSetupTutorial();
    void handlerHideTutorial();

protected:
    void onInit() override;
};

} // namespace contexts
