#pragma once

#include "foundation/logging/Logger.h"
#include "foundation/util/ByteBuffer.h"
#include "platform/Socket.h"

namespace zintar::logging {

/// Streams lines over TCP, each behind its 32-bit length. Lines wait while there is no connection.
class RemoteHandler : public Handler {
public:
    /// The tag "rtm" must exist: the connection is announced under it.
    RemoteHandler(const std::string& host, int port);

    void handlePrint(const std::string& line) override;
    void send(const std::string& line);

private:
    void onConnect(const std::string& notice);

    util::ByteBuffer _buffer;
    std::vector<std::string> _waiting;
    std::unique_ptr<platform::Socket> _socket;
};

} // namespace zintar::logging
