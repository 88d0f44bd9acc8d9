#pragma once

#include "models/game_modes/GameMode.h"
#include "models/game_modes/LevelTestModeOptions.h"

namespace models {

/// A race for trying a level out. Its options are a JSON file in the local store, where a hand-written
/// "map_segments" takes the place of the base level's.
class LevelTestMode : public GameMode {
public:
    static constexpr const char* STORE_NAME = "mordane.plimbo.level_test";
    static constexpr int TEST_LEVEL = 9999;

    explicit LevelTestMode(const ModeServices& services);

    /// Written back to the store at every `initializeGame`.
    LevelTestModeOptions options;

private:
    void onInitializeGame() override;
    void ensureBaseLevel();
    void installTestLevel(const nlohmann::json& record);
    void setUpRival(Player& rival) const;

    int _defaultRating;
};

} // namespace models
