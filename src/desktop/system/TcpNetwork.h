#pragma once

#include "platform/Socket.h"

namespace asio {
class io_context;
}

namespace desktop {

/// Real TCP connections, served from the one thread.
class TcpNetwork : public platform::Network {
public:
    TcpNetwork();
    ~TcpNetwork() override;

    std::unique_ptr<platform::Socket> connect(const std::string& host, int port,
                                              platform::SocketCallbacks callbacks) override;

    /// Makes the callbacks for what has happened, without waiting.
    void deliver();

private:
    /// Made by the first connection, and shared with every socket so that one may outlive the network.
    std::shared_ptr<asio::io_context> _context;
};

} // namespace desktop
