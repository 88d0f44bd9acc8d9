#pragma once

#include "models/synchronizers/RealTimeSynchronizer.h"

namespace models {

/// An AI in the first seat and nobody in the others. `dev.ai.force_skill` and `dev.ai.force_seed` can pin the match.
class AITestSynchronizer : public RealTimeSynchronizer {
public:
    using RealTimeSynchronizer::RealTimeSynchronizer;

private:
    void onInit() override;
    void onReady() override { startGame(); }
    void onUpdate(double delta) override { pump(delta); }
};

} // namespace models
