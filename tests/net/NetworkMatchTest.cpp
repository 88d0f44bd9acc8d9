/*
 * Checks the client's side of a network match, from the greeting to play, cancellation and refusal
 * of bad messages. Tests queue server messages, run frames, then look at three things: the boards'
 * ticks, the frames the client wrote and the topics it published. Seats driven here may run a few
 * ticks ahead by the latency, while peers' boards move only on ticks received. Broken messages
 * surface as errors thrown from a frame, and a lost link as a published cancellation.
 */
#include "app/Config.h"
#include "models/Fixtures.h"
#include "models/sim_controllers/AIController.h"
#include "models/sim_controllers/NetworkController.h"
#include "models/sim_controllers/UserController.h"
#include "net/NetMatch.h"

namespace models {
namespace {

using app::Publisher;
using simulation::FireEvent;
using simulation::SwapEvent;
using support::errorOf;

/// The client's frames since the last look, decoded, the greeting skipped.
std::vector<GameMessage> written(support::ScriptedPeer& server) {
    // Works on a copy and empties the original, so the next call returns only newer frames. The
    // greeting has no length in front and must be stepped over before frames are read; it appears
    // just once per link.
    zintar::util::ByteBuffer stream(server.received);
    server.received.clear();
    if (platform::asText(stream.bytes()).starts_with(GameSocket::GREETING)) {
        stream.setPosition(GameSocket::GREETING.size());
    }
    std::vector<GameMessage> messages;
    while (stream.remaining() > 0) {
        // The length is read first and moves the position on to the payload that it measures.
        zintar::util::ByteBuffer payload(stream.readBytes(stream.readU32()));
        messages.push_back(*GameMessageSerializer::deserialize(payload));
    }
    return messages;
}

// Takes all waiting frames but returns one type, so the others are gone. A test that needs two
// types from the same stretch has to call written() instead.
template <class Message>
std::vector<Message> writtenOf(support::ScriptedPeer& server) {
    std::vector<Message> found;
    for (const GameMessage& message : written(server)) {
        if (const auto* wanted = std::get_if<Message>(&message)) {
            found.push_back(*wanted);
        }
    }
    return found;
}

class NetworkMatch : public NetMatch {
public:
    // The base class has already built the world, so these subscriptions reach its topics. Counts
    // run on over several matches in one test.
    NetworkMatch() {
        topics.follow(Publisher::MODEL_GAME_SYNC_COMPLETE, "sync");
        topics.follow(Publisher::MODEL_GAME_START, "start");
        topics.follow(Publisher::MODEL_GAME_CANCELLED, "cancelled");
    }

    TopicLog topics;
};

TEST_F(NetworkMatch, GreetsJoinsAndSeatsItselfAsTheServerSays) {
    connect();
    // After the greeting comes the join request: a length of 2, then the two payload bytes.
    EXPECT_EQ(hex(server->received), hex(platform::asBytes(GameSocket::GREETING)) + " 00 00 00 02 00 04");
    server->received.clear();

    sendSetUp(1, 0b00110);
    frame();
    // The user's seat is local seat 0 and the others follow in network order.
    const std::vector<PlayerMapper>& map = sync().playerMap();
    ASSERT_EQ(map.size(), 5U);
    EXPECT_EQ(
        (std::vector{map[0].localIndex, map[1].localIndex, map[2].localIndex, map[3].localIndex, map[4].localIndex}),
        (std::vector{1, 0, 2, 3, 4}));
    EXPECT_EQ(sync().myNetworkIndex(), 1);
    // The user's seat gets the user's controller; the other seat driven here is played by an AI
    // under the user's name with "AI" added.
    EXPECT_NE(dynamic_cast<UserController*>(map[1].controller), nullptr);
    EXPECT_NE(dynamic_cast<AIController*>(map[2].controller), nullptr);
    EXPECT_TRUE(map[0].controlledByPeer && map[3].controlledByPeer && map[4].controlledByPeer);
    // A peer's board must stand still until the match starts.
    EXPECT_TRUE(map[0].controller->paused());
    EXPECT_EQ(playerAt(1).name(), "Ann");
    EXPECT_EQ(playerAt(2).name(), "Ann AI");
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(boardAt(index).networkIndex(), index);
    }

    // One set-up record for each seat driven here; receivers work out the personal seed for themselves.
    const auto records = writtenOf<InitDataMessage>(*server);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].networkIndex, 1);
    EXPECT_EQ(records[0].name, "Ann");
    EXPECT_EQ(records[1].name, "Ann AI");
    EXPECT_EQ(records[0].initData.seed, SEED);
    EXPECT_EQ(records[0].initData.abilities, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The personal seed adds the network index to the match seed, here 4242 + 2, so all clients
    // reach the same value whatever their local seat order.
    EXPECT_EQ(boardAt(2).initData().personalSeed, SEED + 2);
    EXPECT_EQ(topics.count("sync"), 0);
}

TEST_F(NetworkMatch, TakesThePeersRecordsThenWaitsForEveryoneToBeReady) {
    connect();
    sendSetUp();
    send(recordFor(0));
    send(recordFor(3));
    frame();
    // Seat 4 is still missing. Completion is announced when the last peer's record arrives, not
    // before.
    EXPECT_EQ(topics.count("sync"), 0);
    send(recordFor(4));
    frame();
    EXPECT_EQ(topics.count("sync"), 1);
    EXPECT_EQ(playerAt(4).name(), "Peer 4");
    // The record carried a personal seed of 0, and the client worked out 4246 for itself.
    EXPECT_EQ(boardAt(4).initData().personalSeed, SEED + 4);
    EXPECT_EQ(boardAt(4).initData().abilities, (std::vector{1, 2}));

    server->received.clear();
    mode().setReady();
    // No frame has run since setReady, so the readies are written at once, one for each seat
    // driven here.
    const auto readies = writtenOf<ReadyMessage>(*server);
    ASSERT_EQ(readies.size(), 2U);
    EXPECT_EQ(readies[0].networkIndex, 1);
    EXPECT_EQ(readies[1].networkIndex, 2);

    for (const int index : {0, 3}) {
        ReadyMessage ready;
        ready.networkIndex = index;
        send(ready);
    }
    // A tick before everyone is ready is dropped.
    sendTick(0, 0);
    frame();
    EXPECT_EQ(topics.count("start"), 0);
    ReadyMessage last;
    last.networkIndex = 4;
    send(last);
    frame();
    EXPECT_EQ(topics.count("start"), 1);
    // Zero runnable ticks show that the early tick wasn't kept for later.
    EXPECT_EQ(static_cast<NetworkController*>(sync().playerMap()[0].controller)->maxSimulatableTicks(), 0);
}

TEST_F(NetworkMatch, SeatsDrivenHereLeadByTheLatencyAndThenWaitForThePeers) {
    start();
    server->received.clear();
    // Offers 15 ticks' time, but only ticks 0, 1 and 2 can run without peers. Peers' boards stay
    // at -1, before their first tick.
    frame(5, LATENCY);
    // The lead-in needs nobody.
    EXPECT_EQ(boardAt(1).currentTick(), LATENCY - 1);
    EXPECT_EQ(boardAt(0).currentTick(), -1);
    const auto ticks = writtenOf<TickMessage>(*server);
    // Two seats with three ticks each, written seat by seat, so the entry at index 3 is the first
    // of seat 2.
    ASSERT_EQ(ticks.size(), 2U * LATENCY);
    EXPECT_EQ(ticks[0].networkIndex, 1);
    EXPECT_EQ(ticks[0].tick, 0);
    EXPECT_EQ(ticks[LATENCY].networkIndex, 2);

    // Then a frame runs at most what every peer's seat has.
    sendPeerTicks(0);
    sendPeerTicks(1);
    frame(1, 10);
    // Peers have sent ticks 0 and 1, so their boards stop at 1 and the seats driven here at 4,
    // three ahead.
    EXPECT_EQ(boardAt(0).currentTick(), 1);
    EXPECT_EQ(boardAt(1).currentTick(), LATENCY + 1);
    for (int tick = 2; tick < 20; ++tick) {
        sendPeerTicks(tick);
    }
    frame(1, 10);
    // Eighteen more ticks are waiting and the frame offers ten, yet the board moves by just the
    // latency, from 1 to 4.
    EXPECT_EQ(boardAt(0).currentTick(), 1 + LATENCY);
    // Going from 4 to 19 takes 15 ticks, more than these ten frames bring, so time left over from
    // the long frame must have been carried along.
    frame(10, 1);
    EXPECT_EQ(boardAt(0).currentTick(), 19);
    EXPECT_EQ(boardAt(1).currentTick(), 19 + LATENCY);
}

TEST_F(NetworkMatch, FramesSpentWaitingKeepNoTime) {
    start();
    frame(2, LATENCY);
    // These frames run nothing, as the lead is used up. If their time were kept, the last frame
    // would run both ticks that arrive and reach tick 1 instead of 0.
    frame(20, 1);
    sendPeerTicks(0);
    sendPeerTicks(1);
    frame(1, 1);
    EXPECT_EQ(boardAt(0).currentTick(), 0);
}

TEST_F(NetworkMatch, APeersFinishedBoardNoLongerHoldsTheOthersBack) {
    start();
    frame(2, LATENCY);
    // Seat 0 sends no ticks from here on. Were its finished board still waited for, seats 3 and 4
    // could not run the ticks they have.
    boardAt(0).setGameOver();
    for (int tick = 0; tick < 2; ++tick) {
        sendTick(3, tick);
        sendTick(4, tick);
    }
    frame(1, 10);
    EXPECT_EQ(boardAt(3).currentTick(), 1);
}

TEST_F(NetworkMatch, APeersTicksMustFollowOneAnother) {
    start();
    frame(2, LATENCY);
    sendTick(0, 0);
    sendTick(0, 1);
    // The sends are inside the lambda too, so the error is caught whichever step raises it. After
    // ticks 0 and 1 the next has to be 2.
    EXPECT_EQ(errorOf([&] {
                  sendTick(0, 3);
                  frame();
              }),
              "Oops Got:3 Wanted:2");
}

TEST_F(NetworkMatch, AnEventMustBeStampedWithTheTickItRunsIn) {
    start();
    frame(2, LATENCY);
    SwapEvent early;
    // The message is for tick 0 but its event claims tick 5. Seats 3 and 4 need their ticks as
    // well, or the boards would wait and the event would never be run.
    early.tick = 5;
    sendTick(0, 0, {early});
    sendTick(3, 0);
    sendTick(4, 0);
    EXPECT_EQ(errorOfFrame(), "Oops");
}

// An honest peer's fire always fits its board here, as long as every board still plays.
TEST_F(NetworkMatch, AFireThatTheBoardRefusesIsMalformed) {
    start();
    frame(2, LATENCY);
    FireEvent fire;
    fire.tick = 0;
    // A shot said to land in the very tick it is fired, which the board refuses.
    fire.fireTick = 0;
    fire.collideTick = 0;
    sendTick(0, 0, {fire});
    sendTick(3, 0);
    sendTick(4, 0);
    EXPECT_EQ(errorOfFrame(), "Malformed message!");

    // Once a board has finished, the peers' boards may have parted, and such a fire is dropped.
    start();
    frame(2, LATENCY);
    // Finishing one board is enough to change the outcome: the same fire is now dropped, and board
    // 0 still completes its tick.
    boardAt(2).setGameOver();
    sendTick(0, 0, {fire});
    sendTick(3, 0);
    sendTick(4, 0);
    EXPECT_EQ(errorOfFrame(), "(no error)");
    EXPECT_EQ(boardAt(0).currentTick(), 0);
}

TEST_F(NetworkMatch, ASeatOrLevelThatIsNotThePeersIsMalformed) {
    // Each action just queues bad messages on a fresh link; the error is expected from the frame
    // that follows.
    struct Case {
        std::string name;
        std::function<void(NetworkMatch&)> act;
    };
    const std::vector<Case> cases = {
        {"my seat outside the match", [](NetworkMatch& m) { m.sendSetUp(5, 0b100000); }},
        {"my seat not mine", [](NetworkMatch& m) { m.sendSetUp(1, 0b00100); }},
        {"a record for no seat",
         [](NetworkMatch& m) {
             m.sendSetUp();
             m.send(m.recordFor(200));
         }},
        {"a record for no level",
         [](NetworkMatch& m) {
             m.sendSetUp();
             InitDataMessage record = m.recordFor(0);
             record.initData.level = 424242;
             m.send(record);
         }},
        {"a short look",
         [](NetworkMatch& m) {
             m.sendSetUp();
             InitDataMessage record = m.recordFor(0);
             // Cuts the look to three bytes, so reading it runs out of data.
             record.loadout.resize(3);
             m.send(record);
         }},
    };
    for (const Case& example : cases) {
        connect();
        example.act(*this);
        EXPECT_EQ(errorOfFrame(), "Malformed message!") << example.name;
    }
}

TEST_F(NetworkMatch, ReadiesAndReportsForNoSeatAndTicksForASeatDrivenHereAreMalformed) {
    connect();
    sendSetUp();
    for (const int index : {0, 3, 4}) {
        send(recordFor(index));
    }
    frame();
    ReadyMessage ready;
    ready.networkIndex = 9;
    send(ready);
    EXPECT_EQ(errorOfFrame(), "Malformed message!") << "a ready for no seat";

    // Each start() opens a new link and match, so the error before it has no effect on the next
    // check.
    start();
    sendTick(2, 0);
    EXPECT_EQ(errorOfFrame(), "Malformed message!") << "a tick for a seat driven here";
    start();
    CRCFailedMessage report;
    report.failedNetworkIndex = 5;
    // The failed seat is one past the last, 4.
    send(report);
    EXPECT_EQ(errorOfFrame(), "Malformed message!") << "a report for no seat";
}

// A server may relay every frame to every client, the sender included.
TEST_F(NetworkMatch, TheRecordsAndReadiesOfSeatsDrivenHereMayComeBack) {
    connect();
    sendSetUp();
    frame();
    const auto records = writtenOf<InitDataMessage>(*server);
    ASSERT_EQ(records.size(), 2U);
    const simulation::InitData before = boardAt(2).initData();
    // Sent back unchanged, as a relaying server would. They must neither overwrite the seats nor
    // stand in for a missing peer's record: with seats 0 and 3 added, four records have arrived
    // and the match still waits for seat 4.
    for (const InitDataMessage& record : records) {
        send(record);
    }
    send(recordFor(0));
    send(recordFor(3));
    frame();
    EXPECT_EQ(topics.count("sync"), 0);
    EXPECT_EQ(playerAt(1).name(), "Ann");
    EXPECT_EQ(playerAt(2).name(), "Ann AI");
    EXPECT_EQ(boardAt(2).initData(), before);
    // The echoed record must leave the seed worked out here in place.
    EXPECT_EQ(boardAt(1).initData().personalSeed, SEED + 1);
    send(recordFor(4));
    frame();
    EXPECT_EQ(topics.count("sync"), 1);

    mode().setReady();
    for (const ReadyMessage& ready : writtenOf<ReadyMessage>(*server)) {
        send(ready);
    }
    frame();
    // The client's two own readies don't count towards the peers'.
    EXPECT_EQ(topics.count("start"), 0) << "the peers are not ready yet";
    for (const int index : {0, 3, 4}) {
        ReadyMessage ready;
        ready.networkIndex = index;
        send(ready);
    }
    // No time passes in this frame, so the start is due to the readies alone.
    frame(1, 0);
    EXPECT_EQ(topics.count("start"), 1);
}

TEST_F(NetworkMatch, ARecordOfAnotherBuildIsAVersionMismatch) {
    connect();
    sendSetUp();
    InitDataMessage record = recordFor(0);
    // The rest of the record is valid, so the build id is the one thing that can be refused.
    record.buildId = "2";
    send(record);
    EXPECT_EQ(errorOfFrame(), "Version mismatch");
}

TEST_F(NetworkMatch, AClientThatDrivesEverySeatNeedsNoRecord) {
    connect();
    // All five bits are set, which leaves no peer to wait for: one frame completes the set-up.
    sendSetUp(0, 0b11111);
    frame();
    EXPECT_EQ(topics.count("sync"), 1);
    mode().setReady();
    frame();
    EXPECT_EQ(topics.count("start"), 1);
    frame(30, LATENCY);
    // With peers, boards would stop at tick 2 until ticks came in. Here none are sent and the
    // board still passes tick 6.
    EXPECT_GT(boardAt(4).currentTick(), 2 * LATENCY);
}

TEST_F(NetworkMatch, ALostLinkIsUsedUpThenTheMatchIsCancelled) {
    mode().initializeGame();
    // The three parts lose the link while connecting, after joining and during play. Each adds one
    // cancellation to the running count.
    world.network().peers.back()->fail("Connection refused");
    frame();
    EXPECT_EQ(topics.count("cancelled"), 1);

    connect();
    server->hangUp();
    frame();
    EXPECT_EQ(topics.count("cancelled"), 2);

    start();
    frame(2, LATENCY);
    for (int tick = 0; tick < 5; ++tick) {
        sendPeerTicks(tick);
    }
    // Ticks 0 to 4 have arrived but not all have run. They are still played, so board 0 ends on 4
    // before the match is cancelled.
    server->hangUp();
    frame(20, 1);
    EXPECT_EQ(boardAt(0).currentTick(), 4);
    EXPECT_EQ(topics.count("cancelled"), 3);
}

TEST_F(NetworkMatch, AnUnconnectedMatchWaitsWithoutEnd) {
    mode().initializeGame();
    // The link is never accepted, and 10000 ticks' time passes without a timeout or a
    // cancellation.
    frame(1000, 10);
    EXPECT_EQ(sync().state(), Synchronizer::STATE_SYNC);
    EXPECT_EQ(sync().syncState(), NetworkSynchronizer::SYNC_JOIN_REQ);
}

// The report waits aside while the ticks behind it bring the board to the reported tick.
TEST_F(NetworkMatch, APeersChecksumReportIsAnsweredOnceTheBoardHasRunItsTick) {
    start();
    frame(2, LATENCY);
    CRCFailedMessage report;
    report.networkIndex = 0;
    report.failedNetworkIndex = 3;
    report.tick = 4;
    send(report);
    for (int tick = 0; tick < 4; ++tick) {
        sendPeerTicks(tick);
    }
    // Two frames are needed for four ticks, as one frame runs at most three here. Board 3 then
    // stands one tick short of the reported tick 4, and no error has come up.
    frame(2, 10);
    EXPECT_EQ(boardAt(3).currentTick(), 3);
    server->received.clear();
    sendPeerTicks(4);
    // Tick 4 arrives in this frame, which raises nothing; the error comes out of the next one.
    frame();
    EXPECT_EQ(errorOfFrame(), "CRC failed");
    const auto answers = writtenOf<CRCFailedMessage>(*server);
    ASSERT_EQ(answers.size(), 1U);
    // The answer carries the user's own network index as its sender, and repeats the seat and tick
    // that were reported.
    EXPECT_EQ(answers[0].networkIndex, 1);
    EXPECT_EQ(answers[0].failedNetworkIndex, 3);
    EXPECT_EQ(answers[0].tick, 4);
}

TEST_F(NetworkMatch, APeerFarAheadOfItsBoardIsMalformed) {
    start();
    // Seats 3 and 4 send nothing, so board 0 can't run and its ticks pile up. Sending raises no
    // error; the frame that takes them in does.
    EXPECT_EQ(errorOf([&] {
                  for (int tick = 0; tick < 200; ++tick) {
                      sendTick(0, tick);
                  }
              }),
              "(no error)");
    EXPECT_EQ(errorOfFrame(), "Malformed message!");
}

TEST(NetworkModeRules, ALatencyOfZeroOrALevelPastTheWiresTicksIsRefused) {
    support::ModelWorld world(R"({"network": {"latency": 0}})");
    // A latency of zero is refused as soon as the mode is set, since no seat could then run ahead
    // of the peers.
    EXPECT_EQ(errorOf([] { Models::instance().setGameMode(GM_NETWORK); }),
              "A network race needs network.latency of at least 1");

    support::ModelWorld longWorld(R"({"network": {"latency": 2}, "sim": {"rate": 1000}})");
    Models::instance().setGameMode(GM_NETWORK);
    // The length of a level is checked later, when the game is initialized. At a rate of 1000 the
    // level takes more ticks than a network race can number.
    EXPECT_EQ(errorOf([] { Models::gameMode().initializeGame(); }), "Level 0 is too long for a network race");
}

} // namespace
} // namespace models
