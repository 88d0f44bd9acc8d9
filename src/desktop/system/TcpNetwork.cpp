/*
 * Runs TCP connections on an asio context that makes progress only inside deliver(), so callbacks
 * come from there and never from within connect or write. A Connection goes from resolving through
 * connecting to an endless chain of reads, with writes queued beside it. The caller holds a
 * TcpSocket, while pending handlers keep the Connection itself alive. Once the state is Closed, no
 * handler goes on and no callback is made.
 */
#include "desktop/system/TcpNetwork.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <array>

namespace desktop {

namespace {

using asio::ip::tcp;

/// Keeps a peer that never stops sending from starving the frames.
constexpr int MAX_EVENTS_PER_DELIVERY = 64;

/// One connection. Pending operations share it, so it outlives a socket that is destroyed from a callback.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& context, platform::SocketCallbacks callbacks)
        : _resolver(context), _socket(context), _callbacks(std::move(callbacks)) {}

    bool connected() const { return _state == State::Connected; }

    // The Connection must already be owned by a shared_ptr, since then() calls shared_from_this.
    void open(const std::string& host, int port) {
        _resolver.async_resolve(host, std::to_string(port), then([this](const tcp::resolver::results_type& endpoints) {
                                    asio::async_connect(_socket, endpoints, then([this](const auto&) { onConnect(); }));
                                }));
    }

    // Bytes written before the connection stands or after it has closed are dropped without an
    // error. Others are copied, so the caller's buffer may go at once.
    void write(platform::ByteView bytes) {
        if (connected()) {
            _queued.insert(_queued.end(), bytes.begin(), bytes.end());
            flush();
        }
    }

    void close() {
        // Set before the cancelling, so that the handlers of the aborted operations return
        // quietly. Bytes still queued are not sent.
        _state = State::Closed;
        _resolver.cancel();
        asio::error_code ignored;
        static_cast<void>(_socket.close(ignored));
    }

private:
    enum class State { Connecting, Connected, Closed };

    /// A completion handler that goes on to `next` after a success, and ends the connection after anything else.
    template <class Next>
    struct Continuation {
        std::shared_ptr<Connection> self;
        Next next;

        void operator()(const asio::error_code& error, const auto& result) const {
            // Comes before the error check: it also stops an operation that had succeeded but
            // whose handler was still waiting when close was called.
            if (self->_state == State::Closed) {
                return;
            }
            if (error) {
                self->onEnd(error);
            } else {
                next(result);
            }
        }
    };

    template <class Next>
    Continuation<Next> then(Next next) {
        return {shared_from_this(), std::move(next)};
    }

    void onConnect() {
        _state = State::Connected;
        asio::error_code ignored;
        static_cast<void>(_socket.set_option(tcp::no_delay(true), ignored));
        // Started before the callback, so that a callback that closes the socket cancels this read
        // too.
        read();
        if (_callbacks.onConnect) {
            _callbacks.onConnect();
        }
    }

    void onEnd(const asio::error_code& error) {
        // Closing first lets the callback see connected() as false, and keeps a read and a write
        // that both fail from reporting the end twice.
        close();
        if (error == asio::error::eof && _callbacks.onClose) {
            _callbacks.onClose();
        } else if (error != asio::error::eof && _callbacks.onError) {
            _callbacks.onError(error.message());
        }
    }

    void read() {
        _socket.async_read_some(asio::buffer(_received), then([this](std::size_t count) {
                                    // Copied because the next read, started before the callback,
                                    // reuses _received.
                                    const platform::Bytes bytes(_received.begin(), _received.begin() + count);
                                    read();
                                    if (_callbacks.onData) {
                                        _callbacks.onData(bytes);
                                    }
                                }));
    }

    void flush() {
        // A filled _sending means that a write is under way, and its buffer must stay untouched
        // until the handler clears it. If 3 bytes are being sent while 5 and then 2 more are
        // written, those 7 wait in _queued and go out together.
        if (!_sending.empty() || _queued.empty()) {
            return;
        }
        _sending.swap(_queued);
        asio::async_write(_socket, asio::buffer(_sending), then([this](std::size_t) {
                              _sending.clear();
                              flush();
                          }));
    }

    tcp::resolver _resolver;
    tcp::socket _socket;
    platform::SocketCallbacks _callbacks;
    State _state = State::Connecting;
    std::array<std::uint8_t, 16384> _received{};
    platform::Bytes _sending;
    platform::Bytes _queued;
};

class TcpSocket : public platform::Socket {
public:
    TcpSocket(std::shared_ptr<asio::io_context> context, std::shared_ptr<Connection> connection)
        : _context(std::move(context)), _connection(std::move(connection)) {}
    // No callback comes after this, so callbacks may refer to things that live only as long as the
    // socket.
    ~TcpSocket() override { _connection->close(); }

    bool connected() const override { return _connection->connected(); }
    void write(platform::ByteView bytes) override { _connection->write(bytes); }
    void close() override { _connection->close(); }

private:
    // Declared before _connection and so destroyed after it: the resolver and socket in there need
    // their context. The Connection holds only a reference, as handlers inside the context own it
    // and would otherwise close a cycle.
    std::shared_ptr<asio::io_context> _context;
    std::shared_ptr<Connection> _connection;
};

} // namespace

TcpNetwork::TcpNetwork() = default;
TcpNetwork::~TcpNetwork() = default;

std::unique_ptr<platform::Socket> TcpNetwork::connect(const std::string& host, int port,
                                                      platform::SocketCallbacks callbacks) {
    if (!_context) {
        _context = std::make_shared<asio::io_context>();
    }
    auto connection = std::make_shared<Connection>(*_context, std::move(callbacks));
    connection->open(host, port);
    return std::make_unique<TcpSocket>(_context, std::move(connection));
}

void TcpNetwork::deliver() {
    if (!_context) {
        return;
    }
    // A context that has run out of work stays stopped, and would run nothing for later
    // connections without this.
    _context->restart();
    // The limit is shared by all connections. With at most 16384 bytes to a read, one call
    // delivers no more than 1 MiB.
    for (int i = 0; i < MAX_EVENTS_PER_DELIVERY && _context->poll_one() > 0; ++i) {
    }
}

} // namespace desktop
