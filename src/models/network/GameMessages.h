#pragma once

#include "foundation/util/CRC32.h"
#include "foundation/util/ObjectSerializer.h"
#include "simulation/input_events/InitData.h"
#include "simulation/input_events/InputEvent.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The messages that a match server and its clients exchange. Every body is big-endian, and a text is a 16-bit byte
// count followed by that much UTF-8. docs/protocol.md describes the same for a server's author.
namespace models {

/// The seat that a message speaks for.
struct SimMessage {
    static constexpr int UNSET = 255;

    /// The seat's network index, 0 to 4.
    int networkIndex = UNSET;

    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
};

/// The first message of a match, from the client.
struct GameJoinRequest {
    int nPlayers = 0;

    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
};

/// Sent by the server at any time, and skipped.
struct IdleMessage {
    void serialize(zintar::util::ByteBuffer&) const {}
    bool deserialize(zintar::util::ByteBuffer&) { return true; }
};

/// The set-up of one seat's board, its look and its name.
struct InitDataMessage : SimMessage {
    static constexpr const char* BUILD_ID = "1";

    std::string buildId = BUILD_ID;
    simulation::InitData initData;
    /// The look in the byte form of `PlayerLoadout`, read by whoever knows the items.
    std::vector<std::uint8_t> loadout;
    std::string name;

    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
};

/// The server's answer to the join request: the match's seed and the seats that this client drives.
struct GameSetupMessage {
    std::int32_t seed = 0;
    int myIndex = 0;
    /// Bit i is set for each seat with network index i that this client drives.
    int controlMask = 0;
    /// The name of the seats that this client drives.
    std::string name_tmp;

    bool drives(int networkIndex) const { return (controlMask >> networkIndex & 1) != 0; }

    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
};

/// One seat's input events of one tick, possibly none.
struct TickMessage : SimMessage {
    /// Travels as its low 16 bits.
    int tick = 0;

    /// Events without a byte form add nothing: every peer makes those itself.
    void pushInputEvent(const simulation::InputEvent& event);
    void getEvents(std::vector<simulation::InputEvent>& list) const;
    void clear() { _events.clear(); }

    void serialize(zintar::util::ByteBuffer& bytes) const;
    /// Fails for an event of an unknown class or one cut short.
    bool deserialize(zintar::util::ByteBuffer& bytes);

private:
    std::vector<simulation::InputEvent> _events;
};

/// A seat is set up and may start. Nothing follows the seat's index.
struct ReadyMessage : SimMessage {};

/// A board's checksum disagreed with a peer's at a tick.
struct CRCFailedMessage : SimMessage {
    int failedNetworkIndex = UNSET;
    /// Travels as its low 16 bits.
    int tick = 0;
    zintar::util::CRC32 crc{false};

    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
};

/// The order of these classes is the wire's class index.
using GameMessageSerializer =
    zintar::util::ObjectSerializer<GameJoinRequest, IdleMessage, InitDataMessage, GameSetupMessage, TickMessage,
                                   ReadyMessage, CRCFailedMessage>;
using GameMessage = GameMessageSerializer::Object;

} // namespace models
