/*
 * Drives a real network match from a scripted server whose bytes come from the caller's input. One
 * call of `feed` starts a new match, brings it to the state that the first byte picks, sends the
 * rest in pieces with a frame after each, and then hangs up. `_server` is the latest match's end
 * of the connection and `_nextTick` its tick numbers, so both are set afresh for each non-empty
 * input.
 */
#include "support/relay/MatchFeeder.h"

#include "foundation/util/ByteBuffer.h"
#include "foundation/util/Error.h"
#include "models/Models.h"
#include "models/game_modes/NetworkMode.h"
#include "models/network/GameMessages.h"

#include <algorithm>
#include <stdexcept>

namespace support {
namespace {

using models::Models;
using zintar::util::ByteBuffer;

constexpr const char* CONFIG = R"({"network": {"latency": 3}})";
constexpr int SEATS = 5;
constexpr std::size_t RAW_CHUNK = 13;
constexpr int FRAMES_AFTER_INPUT = 6;
constexpr int FRAMES_AFTER_HANG_UP = 4;

// STARTS is the count of the states above it, not a state. A first byte of 5 gives 5 % 3 = 2,
// which is AS_TICKS.
enum Start { BEFORE_SET_UP, WHILE_PLAYING, AS_TICKS, STARTS };

// The cast is unchecked and relies on the mode that the constructor set.
models::NetworkMode& networkMode() {
    return static_cast<models::NetworkMode&>(Models::gameMode());
}

// A message on the wire is its payload's length in 32 bits, not counting those four bytes,
// followed by the payload.
template <class Message>
platform::Bytes frameOf(const Message& message) {
    ByteBuffer payload;
    models::GameMessageSerializer::serialize(payload, message);
    ByteBuffer frame;
    frame.write32(static_cast<std::int64_t>(payload.size()));
    frame.writeBytes(payload.bytes());
    return {frame.bytes().begin(), frame.bytes().end()};
}

} // namespace

MatchFeeder::MatchFeeder() : _world(CONFIG) {
    Models::instance().setGameMode(models::GM_NETWORK);
}

MatchFeeder::~MatchFeeder() = default;

std::string MatchFeeder::feed(platform::ByteView input) {
    // No match is started for an empty input, so the queries keep answering for the one before.
    if (input.empty()) {
        return {};
    }
    const auto start = static_cast<Start>(input[0] % STARTS);
    input = input.subspan(1);
    std::ranges::fill(_nextTick, 0);
    try {
        networkMode().initializeGame();
        // The earlier matches' servers and console lines would only pile up.
        auto& peers = _world.network().peers;
        // Keeps just the last peer, the one that `_server` takes below.
        peers.erase(peers.begin(), peers.end() - 1);
        _world.console().lines.clear();
        _server = peers.back();
        _server->accept();
        frame();
        if (start != BEFORE_SET_UP) {
            startPlaying();
        }
        if (start == AS_TICKS) {
            feedTicks(input);
        } else {
            feedRaw(input);
        }
        finish();
    } catch (const zintar::util::Error& error) {
        // An error skips `finish`; the next input begins with `initializeGame` again.
        return error.what();
    }
    return {};
}

int MatchFeeder::peerBoardTick() const {
    return Models::gameMode().players().back()->sim().currentTick();
}

bool MatchFeeder::cancelled() const {
    return Models::gameMode().isGameCancelled();
}

void MatchFeeder::frame(int count) {
    // One frame covers three simulation ticks. The world's clock gets it in milliseconds and the
    // models in seconds.
    const double seconds = 3 * Models::simConfig().deltaTime();
    for (int i = 0; i < count; ++i) {
        _world.advance(seconds * 1000);
        Models::instance().update(seconds);
        // What the client writes is of no interest here.
        if (_server) {
            _server->received.clear();
        }
    }
}

// Plays the server's part of the set-up: the local player takes seat 0, the four others are
// announced, and then everybody is ready. The frames in between let the client take in the records
// before the ready messages follow.
void MatchFeeder::startPlaying() {
    models::GameSetupMessage setUp{.seed = 7, .myIndex = 0, .controlMask = 1, .name_tmp = "Fuzz"};
    _server->send(frameOf(setUp));
    const models::Player& user = *Models::gameMode().players().front();
    for (int index = 1; index < SEATS; ++index) {
        models::InitDataMessage record;
        record.networkIndex = index;
        // The rivals borrow the local player's own data and loadout, which spares the feeder from
        // making up valid ones.
        record.initData = user.initData();
        ByteBuffer look;
        user.loadout().serialize(look);
        record.loadout.assign(look.bytes().begin(), look.bytes().end());
        record.name = "Rival";
        _server->send(frameOf(record));
    }
    frame();
    Models::gameMode().setReady();
    for (int index = 1; index < SEATS; ++index) {
        models::ReadyMessage ready;
        ready.networkIndex = index;
        _server->send(frameOf(ready));
    }
    frame();
}

// Cuts the input without regard to message borders: 30 bytes go out as 13, 13 and 4, with a frame
// after each, so the client also meets messages that are only half there.
void MatchFeeder::feedRaw(platform::ByteView input) {
    while (!input.empty()) {
        const std::size_t size = std::min(RAW_CHUNK, input.size());
        _server->send(input.first(size));
        input = input.subspan(size);
        frame();
    }
}

// Each record of the input is a seat byte, a length byte and that many bytes of events; the other seats get an empty
// tick alongside, so that the match keeps moving.
void MatchFeeder::feedTicks(platform::ByteView input) {
    while (input.size() >= 2) {
        const int seat = 1 + input[0] % (SEATS - 1);
        // The length is cut to what is left, so a short last record still counts. The bytes 6, 2,
        // a, b give seat 1 + 6 % 4 = 3 and the events a, b; a lone last byte is dropped.
        const std::size_t length = std::min<std::size_t>(input[1], input.size() - 2);
        const platform::ByteView events = input.subspan(2, length);
        input = input.subspan(2 + length);
        for (int index = 1; index < SEATS; ++index) {
            sendTick(index, index == seat ? events : platform::ByteView());
        }
        frame();
    }
}

void MatchFeeder::sendTick(int networkIndex, platform::ByteView events) {
    ByteBuffer frame;
    // The 6 counts the fields after the length: kind and seat take one byte each, tick and event
    // size two each. Three bytes of events make a length of 9 and 13 bytes in all.
    frame.write32(static_cast<std::int64_t>(6 + events.size()));
    frame.write8(4);
    frame.write8(networkIndex);
    // Each seat counts its own ticks from 0, so the ticks stay in order whatever the events hold.
    frame.write16(_nextTick[networkIndex]++);
    frame.write16(static_cast<std::int64_t>(events.size()));
    frame.writeBytes(events);
    _server->send(frame.bytes());
}

void MatchFeeder::finish() {
    // The first frames let the client work through what was sent before the link drops, the later
    // ones let it react to the loss.
    frame(FRAMES_AFTER_INPUT);
    _server->hangUp();
    frame(FRAMES_AFTER_HANG_UP);
}

} // namespace support
