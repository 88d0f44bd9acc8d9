#pragma once

#include "foundation/janitor/Janitor.h"
#include "models/Ids.h"
#include "models/Player.h"

#include <memory>
#include <string>
#include <vector>

namespace models {

class PlayerStatsSet;
class PuzzleDatabase;
class StoreItemDatabase;
class Synchronizer;
class UserProfile;

/// What the model root lends to a game mode. All of it outlives the mode.
struct ModeServices {
    simulation::SimConfig& simConfig;
    const ItemDatabase& itemDB;
    const StoreItemDatabase& storeItemDB;
    const PuzzleDatabase& puzzleDB;
    UserProfile& profile;
    const PlayerStatsSet& standings;
};

/// One kind of match: its players, the synchronizer that runs them, and the controls that the screens use.
/// A mode serves one match after another: `initializeGame`, `setReady`, then `update` until all games are over.
class GameMode {
public:
    GameMode(int nPlayers, std::unique_ptr<Synchronizer> synchronizer, const ModeServices& services);
    virtual ~GameMode();

    /// Sets a match up. A local one publishes MODEL_GAME_INIT, each board's reset and MODEL_GAME_SYNC_COMPLETE.
    void initializeGame();
    /// A local match starts at once.
    void setReady();
    virtual void update(double deltaTime);
    void cancelGame();

    /// Pauses nest, and a release without a pause counts for nothing. Every call publishes MODEL_GAME_PAUSE.
    void setPaused(bool paused);
    bool isPaused() const { return _pauseCount > 0; }
    bool isGamePlaying() const;
    bool isGameCancelled() const;

    void enableBubbleSending(bool enable);
    /// These two ignore an id that no player has.
    void forceNextAbility(int playerId, int abilityId);
    void setLoadedBubble(int playerId, const std::string& type);
    void setTimeLeft(double seconds);

    /// In seat order, the user first.
    const std::vector<std::unique_ptr<Player>>& players() const { return _players; }
    /// Null for a miss.
    Player* getPlayer(int id) const;
    Synchronizer& synchronizer() const { return *_synchronizer; }

protected:
    virtual void onInitializeGame() {}
    virtual void onSetReady() {}

    const ModeServices& services() const { return _services; }
    zintar::janitor::Janitor& janitor() { return _janitor; }

    /// Gives every player the level, one freshly drawn seed, and a personal seed of their own.
    void seedPlayers(int level);
    /// The user gets the look and name of the profile's `MultiplayerModule`, if it has one; all others a random look.
    void dress(Player& player) const;

private:
    ModeServices _services;
    std::vector<std::unique_ptr<Player>> _players;
    std::unique_ptr<Synchronizer> _synchronizer;
    zintar::janitor::Janitor _janitor;
    int _pauseCount = 0;
};

} // namespace models
