#include "models/network/GameSocket.h"

#include "foundation/util/Error.h"
#include "platform/Host.h"

namespace models {
namespace {

constexpr std::size_t LENGTH_BYTES = 4;
/// A length and at least the class index.
constexpr std::size_t SMALLEST_FRAME = LENGTH_BYTES + 1;

} // namespace

GameSocket::~GameSocket() {
    dispose();
}

void GameSocket::connect(const std::string& host, int port) {
    platform::SocketCallbacks callbacks;
    callbacks.onConnect = [this] { onConnect(); };
    callbacks.onData = [this](platform::ByteView bytes) { onData(bytes); };
    // The match sees a lost link through `lost`.
    callbacks.onClose = [this] { _ended = true; };
    callbacks.onError = [this](const std::string&) { _ended = true; };
    _socket = platform::host().network().connect(host, port, std::move(callbacks));
}

bool GameSocket::connected() const {
    return _socket && _socket->connected();
}

void GameSocket::close() {
    if (_socket) {
        _socket->close();
    }
}

void GameSocket::dispose() {
    _socket.reset();
    _sendData.clear();
    _recvData.clear();
    _messages.clear();
}

void GameSocket::onConnect() {
    _wasConnected = true;
    _socket->write(platform::asBytes(GREETING));
}

void GameSocket::onData(platform::ByteView bytes) {
    _recvData.writeBytes(bytes);
    decodeFrames();
}

// Takes every complete frame, so that no more than one frame and the latest data are ever held.
void GameSocket::decodeFrames() {
    while (_recvData.remaining() >= SMALLEST_FRAME) {
        const std::size_t start = _recvData.position();
        const std::uint32_t length = _recvData.readU32();
        if (length == 0 || length > MAX_PAYLOAD) {
            fail("Malformed message!");
        }
        if (_recvData.remaining() < length) {
            _recvData.setPosition(start);
            break;
        }
        decode(_recvData.readBytes(length));
    }
    _recvData.discardRead();
}

void GameSocket::decode(platform::ByteView payload) {
    zintar::util::ByteBuffer frame(payload);
    std::optional<GameMessage> message;
    try {
        message = GameMessageSerializer::deserialize(frame);
    } catch (const zintar::util::Error&) {
        // The body needs more bytes than its frame holds.
        fail("Malformed message!");
    }
    if (!message) {
        fail("Malformed message!");
    }
    // The server's keep-alive; nothing waits for it.
    if (std::holds_alternative<IdleMessage>(*message)) {
        return;
    }
    if (_messages.size() >= MAX_WAITING_MESSAGES) {
        fail("Too many messages waiting!");
    }
    _messages.push_back(std::move(*message));
}

// What the stream holds after a bad frame cannot be trusted, so the link ends with it.
void GameSocket::fail(const char* message) {
    close();
    _recvData.clear();
    throw zintar::util::Error(message);
}

void GameSocket::write() {
    if (_sendData.size() > MAX_PAYLOAD) {
        throw zintar::util::Error("Message is too large!");
    }
    if (!connected()) {
        return;
    }
    zintar::util::ByteBuffer frame;
    frame.write32(static_cast<std::int64_t>(_sendData.size()));
    frame.writeBytes(_sendData.bytes());
    _socket->write(frame.bytes());
}

} // namespace models
