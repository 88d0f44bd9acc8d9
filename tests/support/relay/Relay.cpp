/*
 * Stands in for the game's server on loopback: it seats the clients and passes each one's messages
 * on to the others. One thread runs all the network handlers: `accept` takes the clients in,
 * `read` collects bytes, `take` cuts them into frames, and `send` and `flush` put them out in
 * pieces that may be cut and delayed at random. The first client to leave starts the ending, in
 * which the other links close once their queues are empty. When no handler is pending the thread
 * finishes, and that is what `wait` waits for.
 */
#include "support/relay/Relay.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <string_view>
#include <thread>

namespace support {
namespace {

using asio::ip::tcp;

constexpr std::string_view GREETING = "<XXXXXX-XXXX-XXXXXXX/>";
constexpr int SEAT_COUNT = 5;
constexpr std::uint8_t JOIN_REQUEST = 0;
constexpr std::uint8_t GAME_SETUP = 3;
constexpr std::size_t LENGTH_BYTES = 4;

// The highest byte comes first: 0, 0, 1, 2 is 258. Each byte is widened before its shift, so a
// first byte of 128 or more does not run into a sign bit.
std::uint32_t readLength(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Writes the lowest `count` bytes of the value, highest first: 258 in two bytes is 1, 2.
void put(platform::Bytes& out, std::uint32_t value, int count) {
    for (int byte = count - 1; byte >= 0; --byte) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
    }
}

/// The set-up message, written out by hand so that it checks the client's reading rather than repeating it.
platform::Bytes setupFrame(std::int32_t seed, int myIndex, int controlMask, std::string_view name) {
    // The fields take 1 + 4 + 1 + 1 + 2 = 9 bytes before the name, so "Peer 0" makes a payload of
    // 15 bytes and a frame of 19.
    platform::Bytes payload{GAME_SETUP};
    put(payload, static_cast<std::uint32_t>(seed), 4);
    put(payload, static_cast<std::uint32_t>(myIndex), 1);
    put(payload, static_cast<std::uint32_t>(controlMask), 1);
    put(payload, static_cast<std::uint32_t>(name.size()), 2);
    payload.insert(payload.end(), name.begin(), name.end());
    platform::Bytes frame;
    put(frame, static_cast<std::uint32_t>(payload.size()), 4);
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// The mask 10 has the bits 1 and 3, so the answer is 1. An empty mask gives 0.
int lowestSeat(int mask) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (mask >> seat & 1) {
            return seat;
        }
    }
    return 0;
}

} // namespace

class Relay::Impl {
public:
    // Port 0 lets the system pick a free one, which `port` then reports.
    explicit Impl(RelayOptions options)
        : _options(std::move(options)),
          _acceptor(_context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
          _random(_options.faultSeed) {
        // Without given masks the seats are dealt out in turn: two clients get 0, 2, 4 (mask 21)
        // and 1, 3 (mask 10). A given list needs an entry for each client, as it is indexed by
        // client.
        if (_options.controlMasks.empty()) {
            _options.controlMasks.assign(_options.clients, 0);
            for (int seat = 0; seat < SEAT_COUNT; ++seat) {
                _options.controlMasks[seat % _options.clients] |= 1 << seat;
            }
        }
        // Clients without a delay of their own get none.
        _options.maxDelayMs.resize(_options.clients, 0);
        // The first accept must be pending before the thread starts, since `run` returns at once
        // when it has nothing to wait for.
        accept();
        _thread = std::thread([this] {
            _context.run();
            const std::lock_guard lock(_mutex);
            _done = true;
            _doneChanged.notify_all();
        });
    }

    ~Impl() {
        // Stopping makes `run` return even with links still open. The join must come before the
        // members go, because the handlers use them.
        _context.stop();
        _thread.join();
    }

    // The acceptor has an endpoint only while it is open, so ask before the last client connects.
    // `runRace` does, as it reads the port before it starts each peer.
    int port() const { return _acceptor.local_endpoint().port(); }

    bool wait(double seconds) {
        std::unique_lock lock(_mutex);
        // The condition is checked first, so a race that is already over returns true at once.
        // Running out of time gives false.
        return _doneChanged.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _done; });
    }

    std::vector<platform::Bytes> received() const {
        const std::lock_guard lock(_mutex);
        std::vector<platform::Bytes> result;
        for (const auto& client : _clients) {
            result.push_back(client->log);
        }
        return result;
    }

    std::vector<std::string> faults() const {
        const std::lock_guard lock(_mutex);
        return _faults;
    }

private:
    // The handlers keep references to a client, so it is held by pointer, which keeps its address
    // when the list grows, and it stays in the list until the relay goes.
    struct Client {
        explicit Client(asio::io_context& context) : socket(context), timer(context) {}

        int index = 0;
        tcp::socket socket;
        asio::steady_timer timer;
        std::array<std::uint8_t, 4096> readBuffer{};
        // Bytes that are not yet cut into frames; `log` keeps everything that came in, the
        // greeting included.
        platform::Bytes stream;
        platform::Bytes log;
        bool greeted = false;
        bool joined = false;
        bool open = true;
        std::deque<std::uint8_t> outgoing;
        // The bytes being written. They must stay untouched until the write is done, so they are
        // kept apart from `outgoing`, which may grow meanwhile.
        platform::Bytes piece;
        // True from the start of a piece's delay until its write has finished.
        bool writing = false;
    };

    void accept() {
        _acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
            if (error) {
                return;
            }
            auto client = std::make_unique<Client>(_context);
            // Numbers follow the order of connecting. They choose the client's seats, delay and
            // name.
            client->index = static_cast<int>(_clients.size());
            client->socket = std::move(socket);
            client->socket.set_option(tcp::no_delay(true));
            Client& added = *client;
            {
                // Only the relay's thread changes the list, so it reads it without the lock. The
                // lock is for callers of `received` on other threads.
                const std::lock_guard lock(_mutex);
                _clients.push_back(std::move(client));
            }
            read(added);
            if (static_cast<int>(_clients.size()) < _options.clients) {
                accept();
            } else {
                // An open accept would keep `run` from ever returning.
                _acceptor.close();
            }
        });
    }

    void read(Client& client) {
        client.socket.async_read_some(
            asio::buffer(client.readBuffer), [this, &client](const asio::error_code& error, std::size_t count) {
                if (error) {
                    // The other side's closing of the link arrives here as an error too.
                    leave(client);
                    return;
                }
                {
                    const std::lock_guard lock(_mutex);
                    client.log.insert(client.log.end(), client.readBuffer.begin(), client.readBuffer.begin() + count);
                }
                client.stream.insert(client.stream.end(), client.readBuffer.begin(), client.readBuffer.begin() + count);
                // Runs after the lock is released, because `fault` takes the same mutex. The next
                // read starts only when the buffer has been used up.
                take(client);
                read(client);
            });
    }

    void take(Client& client) {
        if (!client.greeted) {
            // The greeting may come in several reads; nothing is taken until it is complete.
            if (client.stream.size() < GREETING.size()) {
                return;
            }
            if (std::string_view(reinterpret_cast<const char*>(client.stream.data()), GREETING.size()) != GREETING) {
                // A wrong greeting is noted and its bytes are skipped like a right one's, so the
                // race goes on and the test sees the fault afterwards.
                fault("client " + std::to_string(client.index) + " greeted wrongly");
            }
            client.stream.erase(client.stream.begin(), client.stream.begin() + GREETING.size());
            client.greeted = true;
        }
        while (client.stream.size() >= LENGTH_BYTES + 1) {
            const std::uint32_t length = readLength(client.stream.data());
            // The rest of the frame is still on its way; the bytes stay in `stream` for the next
            // read.
            if (client.stream.size() < LENGTH_BYTES + length) {
                return;
            }
            const auto end = client.stream.begin() + static_cast<std::ptrdiff_t>(LENGTH_BYTES + length);
            // The copy keeps the length in front, so that it can be passed on unchanged.
            handleFrame(client, platform::Bytes(client.stream.begin(), end));
            client.stream.erase(client.stream.begin(), end);
        }
    }

    void handleFrame(Client& client, const platform::Bytes& frame) {
        const std::uint8_t kind = frame[LENGTH_BYTES];
        // The kind is the first byte after the length. A join request is for the relay itself and
        // is not passed on.
        if (kind == JOIN_REQUEST) {
            client.joined = true;
            seatEveryoneOnceJoined();
            return;
        }
        for (const auto& other : _clients) {
            if (other.get() != &client) {
                send(*other, frame);
            }
        }
    }

    void seatEveryoneOnceJoined() {
        // Clients that have yet to connect are not in the list, so their number is checked before
        // their requests.
        if (static_cast<int>(_clients.size()) < _options.clients) {
            return;
        }
        for (const auto& client : _clients) {
            if (!client->joined) {
                return;
            }
        }
        for (const auto& client : _clients) {
            const int mask = _options.controlMasks[client->index];
            // Everyone gets the same seed; the seats and the name differ.
            send(*client, setupFrame(_options.seed, lowestSeat(mask), mask, "Peer " + std::to_string(client->index)));
        }
    }

    void send(Client& client, const platform::Bytes& bytes) {
        if (!client.open) {
            return;
        }
        client.outgoing.insert(client.outgoing.end(), bytes.begin(), bytes.end());
        flush(client);
    }

    // One piece at a time, so that the stream keeps its order however the pieces are cut and delayed.
    void flush(Client& client) {
        // A piece under way calls `flush` again when it is done, so whatever was queued meanwhile
        // is not forgotten.
        if (client.writing || !client.open) {
            return;
        }
        if (client.outgoing.empty()) {
            if (_ending) {
                end(client);
            }
            return;
        }
        std::size_t size = client.outgoing.size();
        if (_options.maxPiece > 0) {
            // Without a largest piece the whole queue goes out at once. With 5, between 1 and 5
            // bytes do, but no more than are queued.
            size =
                std::min<std::size_t>(size, std::uniform_int_distribution<std::size_t>(1, _options.maxPiece)(_random));
        }
        client.piece.assign(client.outgoing.begin(), client.outgoing.begin() + static_cast<std::ptrdiff_t>(size));
        client.outgoing.erase(client.outgoing.begin(), client.outgoing.begin() + static_cast<std::ptrdiff_t>(size));
        client.writing = true;
        const double delay = std::uniform_real_distribution<double>(0, _options.maxDelayMs[client.index])(_random);
        // The delay is drawn in milliseconds and kept to the microsecond: 2.5 becomes 2500.
        client.timer.expires_after(std::chrono::microseconds(static_cast<std::int64_t>(delay * 1000)));
        // A cancelled timer comes here as well. Its write then fails on the closed socket, and
        // `leave` returns at once.
        client.timer.async_wait([this, &client](const asio::error_code&) {
            asio::async_write(client.socket, asio::buffer(client.piece),
                              [this, &client](const asio::error_code& error, std::size_t) {
                                  client.writing = false;
                                  if (error) {
                                      leave(client);
                                  } else {
                                      flush(client);
                                  }
                              });
        });
    }

    void leave(Client& client) {
        if (!client.open) {
            return;
        }
        // Set before the loop below, so that `flush` passes this client over.
        client.open = false;
        asio::error_code ignored;
        client.socket.close(ignored);
        client.timer.cancel();
        // What the others were owed still goes out; then their links end too.
        _ending = true;
        for (const auto& other : _clients) {
            // Idle clients end right here; the busy ones end when their last piece is out.
            flush(*other);
        }
    }

    void end(Client& client) {
        client.open = false;
        asio::error_code ignored;
        // Closes the sending side only, so the client can still read what is in transit.
        client.socket.shutdown(tcp::socket::shutdown_send, ignored);
        // The client closes its end once it has read everything; the read then fails, and the socket goes.
    }

    void fault(std::string text) {
        const std::lock_guard lock(_mutex);
        _faults.push_back(std::move(text));
    }

    RelayOptions _options;
    // Declared before the acceptor and the clients, which are built on it and so must be destroyed
    // first.
    asio::io_context _context;
    tcp::acceptor _acceptor;
    std::mt19937_64 _random;
    std::vector<std::unique_ptr<Client>> _clients;
    // Used by the relay's thread alone, like `_random`, and so without the lock.
    bool _ending = false;
    mutable std::mutex _mutex;
    std::vector<std::string> _faults;
    std::condition_variable _doneChanged;
    bool _done = false;
    std::thread _thread;
};

Relay::Relay(RelayOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}
Relay::~Relay() = default;

int Relay::port() const {
    return _impl->port();
}

bool Relay::wait(double seconds) {
    return _impl->wait(seconds);
}

std::vector<platform::Bytes> Relay::received() const {
    return _impl->received();
}

std::vector<std::string> Relay::faults() const {
    return _impl->faults();
}

} // namespace support
