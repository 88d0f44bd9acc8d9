/*
 * Checks the byte format of GameSocket's messages and how it treats an incoming stream, with a
 * scripted peer in place of the server. The fixture connects the two and drops the greeting; after
 * that, tests either compare the hex of what the socket wrote or feed it frames and inspect its
 * queue. A frame is a four-byte length, high byte first, followed by that many bytes, of which the
 * first is the message's class index. Errors in received data surface as exceptions from the
 * peer's send call, because the socket parses while the data is being delivered.
 */
#include "models/network/GameSocket.h"
#include "net/NetMatch.h"

namespace models {
namespace {

using simulation::AimEvent;
using simulation::SwapEvent;

class Socket : public testing::Test {
protected:
    // The greeting reaches the peer once it accepts, so clearing comes last; otherwise those 22
    // bytes would stand ahead of a test's own data.
    Socket() {
        socket.connect("127.0.0.1", 7460);
        server = host.network().peers.back();
        server->accept();
        server->received.clear();
    }

    /// What the socket wrote for one message.
    template <class Message>
    std::string written(const Message& message) {
        server->received.clear();
        socket.send(message);
        return hex(server->received);
    }

    // Declared ahead of the socket, so the host is built first and outlives it.
    support::TestHost host;
    GameSocket socket;
    std::shared_ptr<support::ScriptedPeer> server;
};

TEST_F(Socket, GreetsTheServerOnConnection) {
    support::TestHost otherHost;
    GameSocket other;
    other.connect("127.0.0.1", 7460);
    otherHost.network().peers.back()->accept();
    EXPECT_EQ(platform::asText(otherHost.network().peers.back()->received), GameSocket::GREETING);
    EXPECT_EQ(GameSocket::GREETING.size(), 22U);
}

TEST_F(Socket, WritesEachMessageInItsByteForm) {
    // Two bytes follow the length: class index 0 and the player count 5.
    EXPECT_EQ(written(GameJoinRequest{5}), "00 00 00 02 00 05");
    EXPECT_EQ(written(IdleMessage{}), "00 00 00 01 01");

    TickMessage tick;
    tick.networkIndex = 2;
    // 300 is 0x012C and fills both bytes of the tick. 65536 needs a seventeenth bit, so below it
    // is written as 00 00.
    tick.tick = 300;
    EXPECT_EQ(written(tick), "00 00 00 06 04 02 01 2C 00 00");
    tick.tick = 65536;
    EXPECT_EQ(written(tick), "00 00 00 06 04 02 00 00 00 00");

    ReadyMessage ready;
    ready.networkIndex = 3;
    EXPECT_EQ(written(ready), "00 00 00 02 05 03");

    // The length 0x0B counts 11 bytes: class, four for the seed, index, mask, two for the name's
    // length and two for the name. The seed -2 goes out in two's complement as FF FF FF FE.
    EXPECT_EQ(written(GameSetupMessage{.seed = -2, .myIndex = 1, .controlMask = 6, .name_tmp = "Al"}),
              "00 00 00 0B 03 FF FF FF FE 01 06 00 02 41 6C");

    InitDataMessage record;
    record.networkIndex = 4;
    // Prefixes differ in width: the abilities have a one-byte count (01 07), while the loadout (00
    // 02 AA BB) and the name (00 01 5A) have two-byte ones.
    record.initData = {.seed = 1, .personalSeed = 2, .level = 3, .abilities = {7}};
    record.loadout = {0xAA, 0xBB};
    record.name = "Z";
    EXPECT_EQ(written(record),
              "00 00 00 1A 02 04 00 01 31 00 00 00 01 00 00 00 02 00 00 00 03 01 07 00 02 AA BB 00 01 5A");

    // Only three fields are set; the final six bytes, four of FF and two of zero, come from the
    // message's defaults.
    CRCFailedMessage report;
    report.networkIndex = 0;
    report.failedNetworkIndex = 3;
    report.tick = 9;
    EXPECT_EQ(written(report), "00 00 00 0B 06 00 03 00 09 FF FF FF FF 00 00");
}

TEST_F(Socket, ATickCarriesItsEventsInTheirByteForm) {
    TickMessage tick;
    tick.networkIndex = 1;
    tick.tick = 7;
    SwapEvent swap;
    swap.tick = 7;
    // The two bytes after the tick give the size of the events in bytes, not their number: one
    // swap of three bytes makes 00 03, and the whole payload is 6 + 3 = 9.
    tick.pushInputEvent(swap);
    tick.pushInputEvent(simulation::EndGameEvent(9));
    const std::string bytes = written(tick);
    // One swap: its class index 2 and its 16-bit tick; the end of the game adds nothing.
    EXPECT_EQ(bytes, "00 00 00 09 04 01 00 07 00 03 02 00 07");
}

TEST_F(Socket, RefusesToSendAPayloadOverTheLimit) {
    InitDataMessage record;
    // The loadout alone takes up the whole limit, so the class index and the other fields push the
    // payload past it.
    record.loadout.assign(GameSocket::MAX_PAYLOAD, 0);
    server->received.clear();
    EXPECT_EQ(support::errorOf([&] { socket.send(record); }), "Message is too large!");
    // The size is checked before anything is written, so the peer is not left with half a frame.
    EXPECT_TRUE(server->received.empty());
}

TEST_F(Socket, ReadsFramesCutAnywhereAndSeveralAtOnce) {
    platform::Bytes stream = frameOf(GameJoinRequest{3});
    ReadyMessage ready;
    ready.networkIndex = 4;
    const platform::Bytes second = frameOf(ready);
    stream.insert(stream.end(), second.begin(), second.end());

    // A length alone does not start a frame.
    server->send(platform::ByteView(stream).first(4));
    // The fifth byte is the class index, and the join request still lacks its player count. The
    // next piece brings that count together with the whole second frame, so two messages appear at
    // once.
    server->send(platform::ByteView(stream).subspan(4, 1));
    EXPECT_EQ(socket.messageCount(), 0U);
    server->send(platform::ByteView(stream).subspan(5));
    ASSERT_EQ(socket.messageCount(), 2U);
    EXPECT_EQ(std::get<GameJoinRequest>(*socket.top()).nPlayers, 3);
    // The queue is first in, first out, and top shows the oldest message until pop removes it.
    socket.pop();
    EXPECT_EQ(std::get<ReadyMessage>(*socket.top()).networkIndex, 4);

    // Byte by byte.
    socket.pop();
    for (const std::uint8_t byte : frameOf(GameSetupMessage{.seed = 9, .myIndex = 2, .controlMask = 4})) {
        server->send(platform::ByteView(&byte, 1));
    }
    ASSERT_EQ(socket.messageCount(), 1U);
    EXPECT_EQ(std::get<GameSetupMessage>(*socket.top()).myIndex, 2);
}

TEST_F(Socket, SkipsTheServersIdleMessages) {
    server->send(frameOf(IdleMessage{}));
    EXPECT_EQ(socket.messageCount(), 0U);
}

// Each closes the link, since the stream behind a bad frame cannot be trusted.
TEST_F(Socket, AFrameThatCannotBeAMessageIsMalformed) {
    // The second length is 0x00010000, or 65536, one past the limit. In the last case the two
    // event bytes that are announced do arrive, but a swap needs three: its class index and a
    // 16-bit tick.
    const std::vector<std::pair<std::string, platform::Bytes>> cases = {
        {"length 0", {0, 0, 0, 0, 1}},
        {"length over 65535", {0, 1, 0, 0, 1}},
        {"class 7", {0, 0, 0, 1, 7}},
        {"body too short", {0, 0, 0, 2, 3, 0}},
        {"unknown event class", {0, 0, 0, 7, 4, 1, 0, 0, 0, 1, 9}},
        {"event cut short", {0, 0, 0, 8, 4, 1, 0, 0, 0, 2, 2, 0}},
    };
    for (const auto& [name, bytes] : cases) {
        // A malformed frame disconnects the socket, so each case needs a connection of its own.
        support::TestHost caseHost;
        GameSocket victim;
        victim.connect("127.0.0.1", 1);
        auto peer = caseHost.network().peers.back();
        peer->accept();
        EXPECT_EQ(support::errorOf([&] { peer->send(bytes); }), "Malformed message!") << name;
        EXPECT_FALSE(victim.connected()) << name;
        EXPECT_TRUE(victim.lost()) << name;
        EXPECT_EQ(victim.messageCount(), 0U) << name;
    }
}

TEST_F(Socket, AServerThatFloodsItIsStopped) {
    const platform::Bytes join = frameOf(GameJoinRequest{1});
    platform::Bytes flood;
    // Fills the queue exactly to its limit, which is still accepted; the single join request after
    // it is what breaks the link.
    for (std::size_t i = 0; i < GameSocket::MAX_WAITING_MESSAGES; ++i) {
        flood.insert(flood.end(), join.begin(), join.end());
    }
    server->send(flood);
    EXPECT_EQ(socket.messageCount(), GameSocket::MAX_WAITING_MESSAGES);
    EXPECT_EQ(support::errorOf([&] { server->send(join); }), "Too many messages waiting!");
    EXPECT_FALSE(socket.connected());
}

TEST_F(Socket, ReadsBackWhatItWrites) {
    TickMessage tick;
    tick.networkIndex = 3;
    // The highest 16-bit value, which shows that ticks are read back unsigned, both in the message
    // and in its event.
    tick.tick = 65535;
    AimEvent aim;
    aim.tick = 65535;
    tick.pushInputEvent(aim);
    server->send(frameOf(tick));
    ASSERT_EQ(socket.messageCount(), 1U);
    const auto& read = std::get<TickMessage>(*socket.top());
    std::vector<simulation::InputEvent> events;
    read.getEvents(events);
    EXPECT_EQ(read.tick, 65535);
    EXPECT_EQ(read.networkIndex, 3);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(simulation::tickOf(events[0]), 65535);
}

} // namespace
} // namespace models
