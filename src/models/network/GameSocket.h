#pragma once

#include "foundation/util/ByteBuffer.h"
#include "models/network/GameMessages.h"
#include "platform/Socket.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace models {

/// The client's end of the link to a match server: it greets the server, frames the messages it sends, and keeps
/// the messages it receives, oldest first, until the match takes them between frames.
///
/// A frame is a 32-bit payload length, then the payload: the class index byte and the body. A received frame that
/// cannot be a message closes the link and raises "Malformed message!" from the data event.
class GameSocket {
public:
    /// What precedes every frame, with no length and no terminator.
    static constexpr std::string_view GREETING = "<XXXXXX-XXXX-XXXXXXX/>";
    static constexpr std::size_t MAX_PAYLOAD = 65535;
    /// Far more than an honest server leaves waiting, since the match takes what it can use in every frame.
    static constexpr std::size_t MAX_WAITING_MESSAGES = 4096;

    GameSocket() = default;
    ~GameSocket();
    GameSocket(const GameSocket&) = delete;
    GameSocket& operator=(const GameSocket&) = delete;

    /// Through the host's network. A socket connects once.
    void connect(const std::string& host, int port);
    bool connected() const;
    /// It will never carry anything more: it could not connect, or it was closed by the server, by a failed write or by
    /// `close`. A socket that is still connecting is not lost.
    bool lost() const { return _ended || (_wasConnected && !connected()); }
    void close();

    /// Frames and writes one message; nothing happens unless connected. Raises "Message is too large!" for a
    /// payload over MAX_PAYLOAD, having written nothing.
    template <class Message>
    void send(const Message& message) {
        _sendData.clear();
        GameMessageSerializer::serialize(_sendData, message);
        write();
    }

    std::size_t messageCount() const { return _messages.size(); }
    /// The oldest message, or null. It stays valid until it is popped.
    GameMessage* top() { return _messages.empty() ? nullptr : &_messages.front(); }
    void pop() { _messages.pop_front(); }

    /// Closes the link and forgets everything. It may be called again.
    void dispose();

private:
    void onConnect();
    void onData(platform::ByteView bytes);
    void decodeFrames();
    void decode(platform::ByteView payload);
    [[noreturn]] void fail(const char* message);
    void write();

    std::unique_ptr<platform::Socket> _socket;
    bool _wasConnected = false;
    bool _ended = false;
    zintar::util::ByteBuffer _sendData;
    /// Received bytes of frames not yet complete; what has been decoded is dropped.
    zintar::util::ByteBuffer _recvData;
    std::deque<GameMessage> _messages;
};

} // namespace models
