#pragma once

#include "foundation/janitor/Janitor.h"
#include "foundation/util/DeltaTimer.h"
#include "models/Ids.h"
#include "models/ItemDatabase.h"
#include "models/MissionDatabase.h"
#include "models/PuzzleDatabase.h"
#include "models/StoreItemDatabase.h"
#include "models/User.h"
#include "models/player_stats/PlayerStatsSet.h"
#include "models/user_profile/UserProfile.h"

#include <memory>

namespace simulation {
struct SimConfig;
}

namespace models {

class GameMode;
class PuzzleMode;
class PuzzleModeModule;
class SharedModule;

/// The root of the model layer. It owns the catalogues, the profile, the standings and the current game mode, relays
/// the user's input to the match, and runs the model's work every frame.
///
/// The static accessors throw between `shutdown` and the next `initialize`.
class Models {
public:
    /// Needs `app::Config`. The profile starts with no modules: the caller adds them, then loads it.
    static void initialize();
    /// Saves what is unsaved, so it must come before the host goes.
    static void shutdown();
    static Models& instance();
    /// Whether there is a model root, for those that may outlive it.
    static bool isInitialized();

    static const simulation::SimConfig& simConfig() { return *instance()._simConfig; }
    static GameMode& gameMode() { return *instance()._gameMode; }
    static User& user() { return instance()._user; }
    static UserProfile& userProfile() { return instance()._userProfile; }
    static const ItemDatabase& itemDB() { return instance()._itemDB; }
    static const StoreItemDatabase& storeItemDB() { return instance()._storeItemDB; }
    static const PuzzleDatabase& puzzleDB() { return instance()._puzzleDB; }
    static const MissionDatabase& missionDB() { return instance()._missionDB; }
    static PlayerStatsSet& playerStats() { return instance()._playerStats; }
    /// The id of the player in the lead.
    static int winner() { return playerStats().winner(); }
    static zintar::config::ConfigNode storeData();
    static zintar::config::ConfigNode itemData();

    /// The current mode; throws unless that is GM_PUZZLE.
    static PuzzleMode& puzzleMode();
    /// The profile's modules "puzzle" and "app"; each throws until it has been added.
    static PuzzleModeModule& puzzleModule();
    static SharedModule& sharedModule();

    Models();
    ~Models();

    /// Destroys the current mode with its players and boards, and makes a new one. An unknown id throws and changes
    /// nothing. `nPlayers` matters to GM_SINGLEPLAYER and GM_NETWORK.
    void setGameMode(GameModeId mode, int nPlayers = SEAT_COUNT);
    GameModeId getGameMode() const { return _gameModeId; }

    /// Drives the match, then lets the profile save what this frame changed.
    void update(double deltaTime) { _deltaTimer.tick(deltaTime); }

    // These change who plays one seat of the current match; an id without a seat is ignored.

    void setSimUserControlled(int playerId);
    void setSimUncontrolled(int playerId);
    void setSimAIControlled(int playerId, double skill);

private:
    void readCatalogues();
    void relayInput();
    void onFrame(double deltaTime);

    zintar::janitor::Janitor _janitor;
    std::unique_ptr<simulation::SimConfig> _simConfig;
    PuzzleDatabase _puzzleDB;
    MissionDatabase _missionDB;
    ItemDatabase _itemDB;
    StoreItemDatabase _storeItemDB{_itemDB};
    UserProfile _userProfile;
    User _user{_itemDB, _userProfile};
    PlayerStatsSet _playerStats{SEAT_COUNT};
    std::unique_ptr<GameMode> _gameMode;
    GameModeId _gameModeId = GM_SINGLEPLAYER;
    zintar::util::DeltaTimer _deltaTimer;
};

} // namespace models
