/*
 * Plays the server's side of a network match so that tests can script it message by message. Tests
 * queue frames on the scripted peer, and frame() then moves virtual time and updates the models,
 * which is when the client reads and answers them. A match needs a fixed order: connection,
 * set-up, a record for each peer's seat, readies, then ticks. Seats are named by network index
 * throughout, and the synchronizer's player map turns that into a local seat.
 */
#pragma once

#include "foundation/util/ByteBuffer.h"
#include "models/Models.h"
#include "models/game_modes/NetworkMode.h"
#include "models/network/GameMessages.h"
#include "models/synchronizers/NetworkSynchronizer.h"
#include "support/host/Errors.h"
#include "support/models/ModelWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace models {

/// The bytes of a frame as the client writes them.
template <class Message>
platform::Bytes frameOf(const Message& message) {
    // The payload is written first because its size goes in front. The four-byte length doesn't
    // count itself: a payload of two bytes gives 00 00 00 02 and then those bytes.
    zintar::util::ByteBuffer payload;
    GameMessageSerializer::serialize(payload, message);
    zintar::util::ByteBuffer frame;
    frame.write32(static_cast<std::int64_t>(payload.size()));
    frame.writeBytes(payload.bytes());
    return {frame.bytes().begin(), frame.bytes().end()};
}

// Writes bytes as two upper-case digits with a space between them, so 0 and 175 give "00 AF".
// Empty input gives an empty string.
inline std::string hex(platform::ByteView bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        constexpr const char* DIGITS = "0123456789ABCDEF";
        text += text.empty() ? "" : " ";
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

/// A network match against a scripted server, in virtual time, with a latency of 3.
class NetMatch : public testing::Test {
public:
    // Must agree with the latency in the constructor's default settings, since tests work out
    // expected ticks from this constant.
    static constexpr int LATENCY = 3;
    static constexpr std::int32_t SEED = 4242;

    explicit NetMatch(std::string_view overrides = R"({"network": {"latency": 3}})") : world(overrides) {
        Models::instance().setGameMode(GM_NETWORK, 4);
    }

    // The cast is unchecked and holds as long as the mode set in the constructor stays current.
    static NetworkMode& mode() { return static_cast<NetworkMode&>(Models::gameMode()); }
    static NetworkSynchronizer& sync() { return mode().networkSynchronizer(); }
    // Needs a set-up already taken in, because the map's at() throws for a missing seat. With the
    // user on network seat 1, index 1 leads to local seat 0 and index 0 to local seat 1.
    static simulation::Sim& boardAt(int networkIndex) {
        return mode().players().at(sync().playerMap().at(networkIndex).localIndex)->sim();
    }
    static Player& playerAt(int networkIndex) {
        return *mode().players().at(sync().playerMap().at(networkIndex).localIndex);
    }

    /// Frames of `ticks` ticks' time each.
    void frame(int count = 1, double ticks = 1) {
        const double seconds = ticks * Models::simConfig().deltaTime();
        for (int i = 0; i < count; ++i) {
            // The virtual clock counts in milliseconds and the models in seconds.
            world.advance(seconds * 1000);
            Models::instance().update(seconds);
        }
    }

    /// Connected, greeted and joined.
    void connect() {
        mode().initializeGame();
        // Each initializeGame opens a new link, so the newest peer is the one to script. This lets
        // a test call connect() or start() again for a fresh match.
        server = world.network().peers.back();
        server->accept();
        frame();
    }

    template <class Message>
    void send(const Message& message) {
        server->send(frameOf(message));
    }

    // Bit i of the mask says that this client drives seat i, so 0b00110 means seats 1 and 2. The
    // user's own index must be among them.
    void sendSetUp(int myIndex = 1, int controlMask = 0b00110) {
        send(GameSetupMessage{.seed = SEED, .myIndex = myIndex, .controlMask = controlMask, .name_tmp = "Ann"});
    }

    /// A valid set-up record for a peer's seat.
    InitDataMessage recordFor(int networkIndex) const {
        InitDataMessage record;
        record.networkIndex = networkIndex;
        record.initData = {.seed = SEED, .personalSeed = 0, .level = 0, .abilities = {1, 2}};
        zintar::util::ByteBuffer look;
        // Borrows the look of a local player so that the bytes are valid, which is why connect()
        // has to come first.
        mode().players().front()->loadout().serialize(look);
        record.loadout.assign(look.bytes().begin(), look.bytes().end());
        record.name = "Peer " + std::to_string(networkIndex);
        return record;
    }

    /// Seats 1 and 2 here (1 the user's), the others a peer's: the match set up, ready and started.
    void start(int myIndex = 1, int controlMask = 0b00110) {
        connect();
        sendSetUp(myIndex, controlMask);
        for (int index = 0; index < 5; ++index) {
            // The shift binds tighter than the mask. For 0b00110 the test is true for 0, 3 and 4,
            // the seats that need a record from a peer.
            if ((controlMask >> index & 1) == 0) {
                send(recordFor(index));
            }
        }
        // Takes in the set-up and the records, so the seats are in place before setReady reports
        // them.
        frame();
        mode().setReady();
        for (int index = 0; index < 5; ++index) {
            if ((controlMask >> index & 1) == 0) {
                ReadyMessage ready;
                ready.networkIndex = index;
                send(ready);
            }
        }
        // Started, with no tick run yet.
        frame(1, 0);
    }

    // Events keep the tick they were stamped with, even if it differs from the message's, so a
    // test can send a mismatch.
    void sendTick(int networkIndex, int tick, const std::vector<simulation::InputEvent>& events = {}) {
        TickMessage message;
        message.networkIndex = networkIndex;
        message.tick = tick;
        for (const simulation::InputEvent& event : events) {
            message.pushInputEvent(event);
        }
        send(message);
    }

    /// Every peer's seat gets its next empty tick.
    void sendPeerTicks(int tick, int controlMask = 0b00110) {
        // The mask has to be the one given to start(), as a tick for a seat driven here is an
        // error.
        for (int index = 0; index < 5; ++index) {
            if ((controlMask >> index & 1) == 0) {
                sendTick(index, tick);
            }
        }
    }

    // Sending just queues bytes; errors about them come out of the update. A frame that raises
    // nothing gives "(no error)".
    std::string errorOfFrame() {
        return support::errorOf([this] { frame(); });
    }

    support::ModelWorld world;
    // Null until connect(), which points it at the newest link each time.
    std::shared_ptr<support::ScriptedPeer> server;
};

} // namespace models
