#pragma once

#include "support/host/TestHost.h"

#include <string_view>

namespace models {
class Player;
}

namespace support {

/// A test host and the game's own configuration and texts, with `overrides` (in the dialect) merged over them.
class ConfiguredHost : public TestHost {
public:
    explicit ConfiguredHost(std::string_view overrides = "{}");
    ~ConfiguredHost() override;
};

/// The whole model layer as the game starts it, with no window and in virtual time.
class ModelWorld : public ConfiguredHost {
public:
    explicit ModelWorld(std::string_view overrides = "{}");
    ~ModelWorld() override;

    /// Shuts the models down and starts them again over the same store.
    void restart();

    /// Sets up and starts a match of the current game mode.
    void startMatch();
    /// The same for one puzzle of the campaign.
    void startPuzzle(std::string_view group, int id);
    /// Runs frames of one tick each.
    void runTicks(int count);
    /// Runs until play stops, and answers the seconds that took. Throws for a match that never ends.
    double runToEnd();

    models::Player& player(int id);
};

} // namespace support
