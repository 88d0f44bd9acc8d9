#pragma once

#include "models/network/GameSocket.h"
#include "models/synchronizers/PlayerMapper.h"
#include "models/synchronizers/RealTimeSynchronizer.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace simulation {
struct SimConfig;
}

namespace models {

class NetworkController;

/// A race whose seats are shared out among peers by a match server. Every peer runs all the boards; the seats driven
/// here run `latency` ticks ahead of the others, whose input events arrive per tick and are run in strict order.
///
/// A frame runs at most `latency` ticks, and never more than every seat driven by a peer has received. Whatever the
/// server sends, the match raises one of its errors or goes on. When the link is lost, what has arrived is used,
/// and the match is cancelled once it can go no further.
class NetworkSynchronizer : public RealTimeSynchronizer {
public:
    enum SyncState {
        SYNC_JOIN_REQ = 1,
        SYNC_SETUP,
        SYNC_INIT_DATA,
    };

    /// `nPlayers` is what the join request asks for. Raises an error for a latency below 1, with which no tick could
    /// ever run.
    NetworkSynchronizer(double simTickDelta, int nPlayers);
    ~NetworkSynchronizer() override;

    /// Whether a level's time limit keeps every tick inside the 16 bits that the wire gives it.
    static bool levelFitsTheWire(const simulation::SimConfig& config, int level);

    /// Lets an AI of this skill play every seat driven here, the user's included.
    void setUserAIControlled(double skill);
    void clear() override;

    /// The network index of the user's seat, or -1 before the set-up message.
    int myNetworkIndex() const { return _myNetworkIndex; }
    int syncState() const { return _syncState; }
    /// Entry i is network index i.
    const std::vector<PlayerMapper>& playerMap() const { return _playerMap; }
    /// The ticks that the next frame may run.
    int maxSimulatableTicks() const;

private:
    void onInit() override;
    void onReady() override;
    void onUpdate(double delta) override;
    void onSimUpdate(int soFarThisFrame) override;

    void handleMessages();
    void handleSetUpExchange();
    void handleReadiness();
    void handlePlay();
    void handleSetUp(const GameSetupMessage& message);
    void seatHere(PlayerMapper& mapper, const GameSetupMessage& message);
    void handleInitData(const InitDataMessage& message);
    void holdChecksumReport(const CRCFailedMessage& message);
    void answerChecksumReports();
    void sendTicks();
    void checkOwnChecksums();
    void cancelIfStuck();

    /// The mapper of a seat of the match; raises "Malformed message!" for any other index.
    PlayerMapper& seat(int networkIndex);
    /// The same for a seat that a peer drives.
    PlayerMapper& peerSeat(int networkIndex);
    Player& playerOf(const PlayerMapper& mapper) const { return *players()[mapper.localIndex]; }
    NetworkController& networkController(const PlayerMapper& mapper) const;
    bool allPeerSeats(bool PlayerMapper::* flag) const;
    bool anyGameOver() const;
    simulation::Sim& userBoard() const;

    int _latencyTicks;
    int _nPlayers;
    std::unique_ptr<GameSocket> _sock;
    std::vector<PlayerMapper> _playerMap;
    int _syncState = SYNC_JOIN_REQ;
    int _myNetworkIndex = -1;
    /// A peer's checksum report for each seat, kept until that board has run the reported tick.
    std::vector<std::optional<CRCFailedMessage>> _heldReports;
};

} // namespace models
