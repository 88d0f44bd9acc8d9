/*
 * Plays a match shared with peers over a socket, frame by frame. Each frame reads the queued
 * messages that suit the present state, cancels the match if a lost link has stalled it, runs as
 * many ticks as maxSimulatableTicks allows, and then sends the ticks that the boards driven here
 * have run. Set-up goes from join request to set-up message to one record for each peer's seat;
 * readiness and play follow. The steps share _playerMap, which is indexed by network index and
 * holds each seat's controller, flags and sending position. A bad message or a failed checksum
 * leaves the update as an Error.
 */
#include "models/synchronizers/NetworkSynchronizer.h"

#include "app/Config.h"
#include "foundation/util/Error.h"
#include "foundation/util/Numbers.h"
#include "models/Player.h"
#include "models/sim_controllers/NetworkController.h"
#include "models/sim_controllers/UserController.h"
#include "platform/Host.h"
#include "simulation/input_events/InputEventSerializer.h"

#include <algorithm>
#include <limits>

namespace models {
namespace {

using zintar::util::Error;

/// AI seats that the server gives this client play at a random skill below this.
constexpr double MAX_PEER_AI_SKILL = 0.8;
constexpr const char* AI_NAME_SUFFIX = " AI";
/// The last tick that the wire's 16 bits can name.
constexpr int LAST_WIRE_TICK = std::numeric_limits<std::uint16_t>::max();

[[noreturn]] void malformed() {
    throw Error("Malformed message!");
}

/// An honest peer is never more than twice the latency ahead of its board here; this leaves room for bursts.
int maxWaitingTicks(int latency) {
    // With a latency of 10 this gives 8 * 10 + 64 = 144 ticks.
    return 8 * latency + 64;
}

} // namespace

NetworkSynchronizer::NetworkSynchronizer(double simTickDelta, int nPlayers)
    : RealTimeSynchronizer(simTickDelta), _latencyTicks(latency()), _nPlayers(nPlayers) {
    if (_latencyTicks < 1) {
        throw Error("A network race needs network.latency of at least 1");
    }
}

NetworkSynchronizer::~NetworkSynchronizer() {
    // Named with its class because virtual dispatch no longer reaches further overrides in a
    // destructor; the base destructor would not dispose of the socket.
    NetworkSynchronizer::clear();
}

bool NetworkSynchronizer::levelFitsTheWire(const simulation::SimConfig& config, int level) {
    const auto found = config.levels.getLevel(level);
    // An unknown level fails as well as one with a negative limit. The comparison is strict: at a
    // rate of 60, a limit of 1092 gives 65520 and fits, while 1093 gives 65580 and does not.
    return found && found->timeLimit >= 0 && found->timeLimit * config.rate < LAST_WIRE_TICK;
}

void NetworkSynchronizer::setUserAIControlled(double skill) {
    for (PlayerMapper& mapper : _playerMap) {
        if (!mapper.controlledByPeer) {
            std::unique_ptr<SimController> controller = makeAIController(skill);
            // The raw pointer is taken before the move empties the unique_ptr. setController then
            // destroys the old controller, so a mapper left unchanged would point at a dead
            // object.
            mapper.controller = controller.get();
            setController(mapper.localIndex, std::move(controller));
        }
    }
}

void NetworkSynchronizer::clear() {
    if (_sock) {
        _sock->dispose();
    }
    // The mappers point at controllers that the seats are about to destroy.
    _playerMap.clear();
    _heldReports.clear();
    RealTimeSynchronizer::clear();
}

int NetworkSynchronizer::maxSimulatableTicks() const {
    if (state() != STATE_PLAYING) {
        return 0;
    }
    const int nextTick = userBoard().nextTick();
    // In the opening no peer tick is needed, because the peers' boards are still paused. With a
    // latency of 10 and a next tick of 4, 6 more ticks may run, which brings the user's board
    // exactly to tick 10.
    if (nextTick < _latencyTicks) {
        return _latencyTicks - nextTick;
    }
    int allowed = _latencyTicks;
    for (const PlayerMapper& mapper : _playerMap) {
        // A board whose game is over no longer holds the match back. Among the rest, the peer with
        // the fewest runnable ticks sets the limit, and one with none stops every board for this
        // frame.
        if (mapper.controlledByPeer && !playerOf(mapper).sim().gameOver()) {
            allowed = std::min(allowed, networkController(mapper).maxSimulatableTicks());
        }
    }
    return allowed;
}

void NetworkSynchronizer::onInit() {
    _syncState = SYNC_JOIN_REQ;
    _myNetworkIndex = -1;
    // init has filled the seats before it calls onInit, so seatCount is already that of the new
    // match. One empty slot for each seat lets reports be stored by network index.
    _heldReports.assign(seatCount(), std::nullopt);
    _sock = std::make_unique<GameSocket>();
    _sock->connect(app::Config::at("network.host").text(), app::Config::at("network.port").integer());
}

void NetworkSynchronizer::onReady() {
    for (PlayerMapper& mapper : _playerMap) {
        if (!mapper.controlledByPeer) {
            ReadyMessage message;
            message.networkIndex = mapper.networkIndex;
            _sock->send(message);
            mapper.ready = true;
        }
    }
}

void NetworkSynchronizer::onUpdate(double delta) {
    // Cleared, still connecting, or replaced after a checksum failure: nothing to do, and no time-out.
    if (seatCount() == 0 || !_sock || (!_sock->connected() && !_sock->lost())) {
        return;
    }
    handleMessages();
    cancelIfStuck();
    const int allowed = maxSimulatableTicks();
    // pump must not be given 0: it compares its limit with a count that is already 1 after the
    // first tick, so 0 would never stop it. States other than play also end here, as they allow no
    // ticks.
    if (allowed <= 0) {
        return;
    }
    pump(delta, allowed);
    sendTicks();
    // The opening limit keeps the user's board from jumping past this tick within a frame, so
    // testing for equality is enough. From here on the peers' boards run too, the latency behind
    // those driven here.
    if (userBoard().nextTick() == _latencyTicks) {
        for (int seat = 0; seat < seatCount(); ++seat) {
            if (SimController* controller = getController(seat)) {
                controller->setPaused(false);
            }
        }
    }
}

void NetworkSynchronizer::onSimUpdate(int /*soFarThisFrame*/) {
    checkOwnChecksums();
}

void NetworkSynchronizer::handleMessages() {
    switch (state()) {
    case STATE_SYNC:
        handleSetUpExchange();
        break;
    case STATE_READY_WAIT:
    case STATE_READY:
        handleReadiness();
        break;
    case STATE_PLAYING:
        handlePlay();
        break;
    case STATE_GAME_OVER:
    case STATE_CANCELLED:
        // Nothing can use them any more; dropping them keeps a chatty server from filling the memory.
        while (_sock->top()) {
            _sock->pop();
        }
        break;
    default:
        break;
    }
}

void NetworkSynchronizer::handleSetUpExchange() {
    // The request waits for the connection and goes out once, since the state moves on with it.
    // Each later step accepts just the message it waits for.
    if (_syncState == SYNC_JOIN_REQ) {
        if (!_sock->connected()) {
            return;
        }
        _sock->send(GameJoinRequest{_nPlayers});
        _syncState = SYNC_SETUP;
    }
    while (GameMessage* top = _sock->top()) {
        // Taken out first, so that a message that raises an error is not met again.
        const GameMessage message = std::move(*top);
        _sock->pop();
        if (const auto* setUp = std::get_if<GameSetupMessage>(&message); setUp && _syncState == SYNC_SETUP) {
            handleSetUp(*setUp);
            _syncState = SYNC_INIT_DATA;
        } else if (const auto* record = std::get_if<InitDataMessage>(&message);
                   record && _syncState == SYNC_INIT_DATA) {
            handleInitData(*record);
        } else {
            // A message of another kind, or one out of turn such as a second set-up, is dropped
            // without an error.
            continue;
        }
        // A client that drives every seat waits for no record.
        if (allPeerSeats(&PlayerMapper::syncComplete)) {
            syncComplete();
            // Messages still queued, such as a ready from a quick peer, are left for
            // handleReadiness. Reading on here would drop them.
            return;
        }
    }
}

void NetworkSynchronizer::handleReadiness() {
    // Stops at the last ready that is needed, so that tick messages queued behind it are kept for
    // handlePlay.
    while (_sock->top() && !allPeerSeats(&PlayerMapper::ready)) {
        const GameMessage message = std::move(*_sock->top());
        _sock->pop();
        // A server that relays to the sender too sends back the readies of the seats driven here, already marked.
        if (const auto* ready = std::get_if<ReadyMessage>(&message)) {
            seat(ready->networkIndex).ready = true;
        }
    }
    // Peers may all be ready while the user is not. Their flags are then kept, and the match
    // starts in a later frame, after ready() has moved the state to STATE_READY.
    if (allPeerSeats(&PlayerMapper::ready) && state() == STATE_READY) {
        startGame();
    }
}

void NetworkSynchronizer::handlePlay() {
    while (GameMessage* top = _sock->top()) {
        const GameMessage message = std::move(*top);
        _sock->pop();
        if (const auto* tick = std::get_if<TickMessage>(&message)) {
            NetworkController::Events events;
            tick->getEvents(events);
            // peerSeat has to check the index first, because networkController casts without a
            // check. A tick for a seat driven here is therefore malformed.
            networkController(peerSeat(tick->networkIndex)).pushTick(tick->tick, std::move(events));
        } else if (const auto* report = std::get_if<CRCFailedMessage>(&message)) {
            holdChecksumReport(*report);
        }
    }
    answerChecksumReports();
}

void NetworkSynchronizer::handleSetUp(const GameSetupMessage& message) {
    // The user's own seat must exist and be among those that this client drives; otherwise no seat
    // would get the user's controller.
    if (message.myIndex >= seatCount() || !message.drives(message.myIndex)) {
        malformed();
    }
    // init added the boards in local order. They are taken out here and added again in network
    // order below.
    bubbleSender().reset();
    int nextLocalSeat = 1;
    for (int index = 0; index < seatCount(); ++index) {
        PlayerMapper& mapper = _playerMap.emplace_back();
        mapper.networkIndex = index;
        // The user always sits in local seat 0, and the others fill the rest in network order.
        // With four seats and myIndex 2, network seats 0, 1, 2, 3 become local seats 1, 2, 0, 3.
        mapper.localIndex = index == message.myIndex ? 0 : nextLocalSeat++;
        simulation::Sim& board = playerOf(mapper).sim();
        if (message.drives(index)) {
            seatHere(mapper, message);
        } else {
            auto controller =
                std::make_unique<NetworkController>(maxWaitingTicks(_latencyTicks), [this] { return anyGameOver(); });
            // Held until the user's board has run its opening ticks; onUpdate releases it.
            controller->setPaused(true);
            mapper.controller = controller.get();
            mapper.controlledByPeer = true;
            setController(mapper.localIndex, std::move(controller));
        }
        board.setNetworkIndex(index);
        // In network order, which is the same on every peer, so that they all route alike.
        bubbleSender().addSim(board);
    }
}

void NetworkSynchronizer::seatHere(PlayerMapper& mapper, const GameSetupMessage& message) {
    Player& player = playerOf(mapper);
    std::string name = message.name_tmp;
    std::unique_ptr<SimController> controller;
    if (mapper.networkIndex == message.myIndex) {
        _myNetworkIndex = mapper.networkIndex;
        controller = std::make_unique<UserController>();
    } else {
        // The skill is drawn here and is not part of the record. Peers need only the input events
        // that the AI produces.
        controller = makeAIController(platform::random() * MAX_PEER_AI_SKILL);
        name += AI_NAME_SUFFIX;
    }
    mapper.controller = controller.get();
    setController(mapper.localIndex, std::move(controller));
    player.setName(name);
    player.initData().seed = message.seed;

    // Each receiver works out the personal seed for itself.
    InitDataMessage record;
    record.networkIndex = mapper.networkIndex;
    record.initData = player.initData();
    zintar::util::ByteBuffer look;
    player.loadout().serialize(look);
    record.loadout.assign(look.bytes().begin(), look.bytes().end());
    record.name = name;
    _sock->send(record);

    // Must match the sum in handleInitData, or the board would differ between peers. A match seed
    // of 1000 gives network seat 2 the personal seed 1002.
    player.initData().personalSeed = zintar::util::wrappingAdd(message.seed, mapper.networkIndex);
    player.resetSim();
}

void NetworkSynchronizer::handleInitData(const InitDataMessage& message) {
    if (message.buildId != InitDataMessage::BUILD_ID) {
        throw Error("Version mismatch");
    }
    // A record of a seat driven here, relayed back by the server, is taken like any other: it is the one sent.
    PlayerMapper& mapper = seat(message.networkIndex);
    Player& player = playerOf(mapper);
    // Checked before anything of the player is changed, like the look below, so a refused record
    // leaves the player as it was.
    if (!levelFitsTheWire(player.sim().config(), message.initData.level)) {
        malformed();
    }
    // Read into a copy, because a look that fails halfway must not reach the player. Whether the
    // reader returns false or throws, the result is the same malformed error.
    PlayerLoadout loadout = player.loadout();
    zintar::util::ByteBuffer look(message.loadout);
    try {
        if (!loadout.deserialize(look)) {
            malformed();
        }
    } catch (const zintar::util::Error&) {
        malformed();
    }
    player.setName(message.name);
    player.setLoadout(loadout);
    player.initData() = message.initData;
    player.initData().personalSeed = zintar::util::wrappingAdd(message.initData.seed, mapper.networkIndex);
    player.resetSim();
    // Set last, once the board has been reset with the peer's data, since this flag lets the
    // set-up finish.
    mapper.syncComplete = true;
}

// A report waits aside, so that the ticks which bring its board to the reported tick can still be read.
void NetworkSynchronizer::holdChecksumReport(const CRCFailedMessage& message) {
    if (message.failedNetworkIndex >= seatCount()) {
        malformed();
    }
    std::optional<CRCFailedMessage>& held = _heldReports[message.failedNetworkIndex];
    // The first report for a seat is kept, and later ones are ignored while it waits.
    if (!held) {
        held = message;
    }
}

void NetworkSynchronizer::answerChecksumReports() {
    for (std::optional<CRCFailedMessage>& held : _heldReports) {
        if (!held) {
            continue;
        }
        const simulation::Sim& board = playerOf(_playerMap[held->failedNetworkIndex]).sim();
        // A report for tick 300 waits while this board is at 290, as the board has no checksum of
        // its own for that tick yet.
        if (board.currentTick() < held->tick) {
            continue;
        }
        CRCFailedMessage answer = std::move(*held);
        // Emptied before the error is thrown, so that a later frame does not answer the same
        // report again.
        held.reset();
        answer.networkIndex = _myNetworkIndex;
        answer.crc = board.getCRCFor(answer.tick);
        _sock->send(answer);
        throw Error("CRC failed");
    }
}

void NetworkSynchronizer::sendTicks() {
    for (PlayerMapper& mapper : _playerMap) {
        if (mapper.controlledByPeer) {
            continue;
        }
        simulation::Sim& board = playerOf(mapper).sim();
        // Has to come before frozenEvents is read, so that the events of the ticks just run are
        // among them.
        board.replay().freeze();
        const auto events = board.replay().frozenEvents();
        TickMessage message;
        message.networkIndex = mapper.networkIndex;
        // Every tick gets a message, even one without events, because peers can only run the ticks
        // they have received. With 41 sent last and the board at 43, messages for 42 and 43 go
        // out.
        while (mapper.lastSentTick < board.currentTick()) {
            message.tick = ++mapper.lastSentTick;
            // Relies on events in tick order. The index stays at the first event of a later tick
            // and picks up there with the next message, in this frame or another.
            while (mapper.inputEventIndex < events.size() &&
                   simulation::tickOf(events[mapper.inputEventIndex]) == message.tick) {
                message.pushInputEvent(events[mapper.inputEventIndex++]);
            }
            _sock->send(message);
            message.clear();
        }
    }
}

// Runs after every tick and looks at all boards, the peers' included. The error leaves pump at
// once, so the ticks of this frame are not sent.
void NetworkSynchronizer::checkOwnChecksums() {
    for (const PlayerMapper& mapper : _playerMap) {
        const simulation::Sim& board = playerOf(mapper).sim();
        if (board.crcFailedTick() == -1) {
            continue;
        }
        CRCFailedMessage report;
        report.networkIndex = _myNetworkIndex;
        report.failedNetworkIndex = mapper.networkIndex;
        report.tick = board.currentTick();
        report.crc = board.getCRCFor(board.crcFailedTick());
        _sock->send(report);
        // An unconnected socket in its place makes the frames that follow do nothing.
        _sock->dispose();
        _sock = std::make_unique<GameSocket>();
        throw Error("CRC failed");
    }
}

// Once the link is lost nothing more arrives, so a match that waits for the server waits for ever.
void NetworkSynchronizer::cancelIfStuck() {
    // Messages that arrived before the loss are used up first; the match is judged only when the
    // queue is empty.
    if (!_sock->lost() || _sock->messageCount() > 0) {
        return;
    }
    switch (state()) {
    case STATE_SYNC:
        cancelGame();
        break;
    case STATE_READY_WAIT:
    case STATE_READY:
        // If every peer is ready already, the match can still start and play on what has arrived.
        if (!allPeerSeats(&PlayerMapper::ready)) {
            cancelGame();
        }
        break;
    case STATE_PLAYING:
        // Zero means that some peer's next tick is missing and can no longer come. During the
        // opening ticks the limit is above zero, so the match goes on.
        if (maxSimulatableTicks() == 0) {
            cancelGame();
        }
        break;
    default:
        break;
    }
}

PlayerMapper& NetworkSynchronizer::seat(int networkIndex) {
    if (networkIndex < 0 || networkIndex >= static_cast<int>(_playerMap.size())) {
        malformed();
    }
    return _playerMap[networkIndex];
}

PlayerMapper& NetworkSynchronizer::peerSeat(int networkIndex) {
    PlayerMapper& mapper = seat(networkIndex);
    if (!mapper.controlledByPeer) {
        malformed();
    }
    return mapper;
}

NetworkController& NetworkSynchronizer::networkController(const PlayerMapper& mapper) const {
    // The cast is unchecked, so the mapper must belong to a peer's seat. Callers test
    // controlledByPeer or go through peerSeat.
    return static_cast<NetworkController&>(*mapper.controller);
}

bool NetworkSynchronizer::allPeerSeats(bool PlayerMapper::* flag) const {
    // Seats driven here count as done whatever their flag says, so a match without peers passes at
    // once.
    return std::ranges::all_of(_playerMap,
                               [flag](const PlayerMapper& mapper) { return !mapper.controlledByPeer || mapper.*flag; });
}

bool NetworkSynchronizer::anyGameOver() const {
    return std::ranges::any_of(players(), [](const Player* player) { return player->sim().gameOver(); });
}

simulation::Sim& NetworkSynchronizer::userBoard() const {
    // Local seat 0, which handleSetUp gives to the user. There must be at least one seat.
    return players().front()->sim();
}

} // namespace models
