#pragma once

#include "platform/Bytes.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// What a socket reports, always between frames. Any callback may be left empty, and may destroy the socket.
struct SocketCallbacks {
    std::function<void()> onConnect;
    /// The next bytes of the stream, cut anywhere.
    std::function<void(ByteView)> onData;
    /// The peer closed the connection. Nothing follows.
    std::function<void()> onClose;
    /// Connecting, reading or writing failed. Nothing follows.
    std::function<void(const std::string& reason)> onError;
};

/// A TCP client connection. Destroying it closes it.
class Socket {
public:
    virtual ~Socket() = default;

    virtual bool connected() const = 0;
    /// Sends as soon as the connection allows; ignored unless connected.
    virtual void write(ByteView bytes) = 0;
    /// No callback comes after this.
    virtual void close() = 0;
};

/// Opens connections.
class Network {
public:
    virtual ~Network() = default;

    virtual std::unique_ptr<Socket> connect(const std::string& host, int port, SocketCallbacks callbacks) = 0;
};

} // namespace platform
