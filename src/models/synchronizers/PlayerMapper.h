#pragma once

#include <cstddef>

namespace models {

class SimController;

/// Ties a seat of a network match, as the server numbers it, to the local seat that plays it.
struct PlayerMapper {
    int networkIndex = -1;
    /// Into the players and controllers.
    int localIndex = -1;
    /// Belongs to the seat.
    SimController* controller = nullptr;
    bool controlledByPeer = false;
    /// For a seat driven here: the last tick sent to the server.
    int lastSentTick = -1;
    /// For a seat driven here: the first of the board's frozen input events not yet sent.
    std::size_t inputEventIndex = 0;
    /// The seat's set-up record has come from its peer.
    bool syncComplete = false;
    bool ready = false;
};

} // namespace models
