#pragma once

#include "platform/Bytes.h"
#include "support/models/ModelWorld.h"

#include <memory>
#include <string>

namespace support {

/// Feeds arbitrary bytes into a network match, as if a server sent them, between frames of the match. The first byte
/// picks where they start: before the set-up, once the match plays, or as the event lists of well-ordered ticks.
///
/// It is made once and serves one input after another, each in a fresh match of the same world.
class MatchFeeder {
public:
    MatchFeeder();
    ~MatchFeeder();

    /// The text of the client's error that ended the match, or empty when it went on to its end or its cancellation.
    /// Anything else that the client throws passes through.
    std::string feed(platform::ByteView input);

    /// The last tick that a peer's board ran in the latest match.
    int peerBoardTick() const;
    bool cancelled() const;

private:
    void frame(int count = 1);
    void startPlaying();
    void feedRaw(platform::ByteView input);
    void feedTicks(platform::ByteView input);
    void sendTick(int networkIndex, platform::ByteView events);
    void finish();

    ModelWorld _world;
    std::shared_ptr<ScriptedPeer> _server;
    int _nextTick[5] = {};
};

} // namespace support
