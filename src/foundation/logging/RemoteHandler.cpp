/*
 * Sends log lines over a socket, queueing those that arrive before it is connected and flushing
 * them in order once it is.
 */
#include "foundation/logging/RemoteHandler.h"

#include "foundation/logging/Logging.h"
#include "platform/Host.h"

#include <utility>

namespace zintar::logging {

RemoteHandler::RemoteHandler(const std::string& host, int port) {
    const std::string address = host + ":" + std::to_string(port);
    // The callback holds this, so the handler must stay at its address while the socket can still
    // call back.
    _socket = platform::host().network().connect(host, port, {.onConnect = [this, address] { onConnect(address); }});
}

void RemoteHandler::handlePrint(const std::string& line) {
    if (_socket->connected()) {
        send(line);
    } else {
        _waiting.push_back(line);
    }
}

void RemoteHandler::send(const std::string& line) {
    _buffer.clear();
    _buffer.write32(std::ssize(line));
    _buffer.writeRawString(line);
    _socket->write(_buffer.bytes());
}

void RemoteHandler::onConnect(const std::string& notice) {
    // If this handler is already registered, the notice also comes back through handlePrint,
    // before the queue is flushed.
    Logging::print("rtm", std::vector<std::string>{"REMOTE CONNECT", notice});
    // Empties the queue first, so another connect does not send these lines again.
    for (const std::string& line : std::exchange(_waiting, {})) {
        send(line);
    }
}

} // namespace zintar::logging
