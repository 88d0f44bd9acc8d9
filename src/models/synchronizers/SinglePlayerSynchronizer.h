#pragma once

#include "models/synchronizers/RealTimeSynchronizer.h"

namespace models {

/// A local match: the user in the first seat, and in every other an AI as good as its player's rating.
class SinglePlayerSynchronizer : public RealTimeSynchronizer {
public:
    using RealTimeSynchronizer::RealTimeSynchronizer;

private:
    void onInit() override;
    void onReady() override { startGame(); }
    void onUpdate(double delta) override { pump(delta); }
    void onSimUpdate(int soFarThisFrame) override;
};

} // namespace models
