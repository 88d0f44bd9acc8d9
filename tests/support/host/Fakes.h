#pragma once

#include "desktop/system/DiskFiles.h"
#include "desktop/system/TcpNetwork.h"
#include "platform/Host.h"

#include <map>
#include <random>

namespace support {

class VirtualClock : public platform::Clock {
public:
    std::int64_t milliseconds() override {
        _now += stepPerReading;
        return static_cast<std::int64_t>(_now);
    }

    void advance(double milliseconds) { _now += milliseconds; }

    /// Milliseconds that pass with each reading, for code that works until a budget is spent.
    double stepPerReading = 0;

private:
    double _now = 0;
};

class SeededRandom : public platform::RandomSource {
public:
    double next() override { return fixed ? *fixed : fromBits(_generator()); }
    void seed(std::uint64_t value) { _generator.seed(value); }

    /// When set, every draw answers this.
    std::optional<double> fixed;

private:
    std::mt19937_64 _generator{1};
};

class RecordingConsole : public platform::Console {
public:
    void trace(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

/// Files put in place by the test, in front of a real folder.
class MemoryFiles : public desktop::DiskFiles {
public:
    using DiskFiles::DiskFiles;

    void put(const std::string& path, platform::Bytes bytes) { _contents[path] = std::move(bytes); }
    void put(const std::string& path, std::string_view text) { put(path, platform::toBytes(text)); }

    platform::Ticket fetch(const std::string& url, std::function<void(platform::Bytes)> onData,
                           platform::ErrorCallback onError) override;

    /// Every URL asked for, query included.
    std::vector<std::string> fetched;

private:
    platform::Bytes read(const std::string& path) override;

    std::map<std::string, platform::Bytes> _contents;
};

class MemoryStore : public platform::Store {
public:
    std::optional<platform::Bytes> read(const std::string& name) override;
    bool exists(const std::string& name) const override;
    void write(const std::string& name, platform::ByteView record) override;
    std::string setAside(const std::string& name) override;
    /// The name itself.
    std::string locate(const std::string& name) const override;

    /// When set, every call goes there instead: to a real folder, say.
    platform::Store* backing = nullptr;
    std::map<std::string, platform::Bytes> records;
    /// As on a full or read-only disk.
    bool failWrites = false;
    int writeCount = 0;
};

/// The far end of a scripted socket. The test's calls reach the client at once.
struct ScriptedPeer {
    void accept();
    void send(platform::ByteView bytes);
    void hangUp();
    void fail(const std::string& reason);

    std::string host;
    int port = 0;
    platform::SocketCallbacks callbacks;
    /// What the client wrote.
    platform::Bytes received;
    bool connected = false;
    bool closed = false;
};

class ScriptedNetwork : public platform::Network {
public:
    std::unique_ptr<platform::Socket> connect(const std::string& host, int port,
                                              platform::SocketCallbacks callbacks) override;
    void deliver() { _tcp.deliver(); }

    /// Makes later connections over real TCP instead.
    bool real = false;
    /// One for each scripted connection, oldest first.
    std::vector<std::shared_ptr<ScriptedPeer>> peers;

private:
    desktop::TcpNetwork _tcp;
};

class RecordingExtensions : public platform::Extensions {
public:
    std::unique_ptr<platform::ExtensionContext> open(std::string_view id, std::string_view contextType) override;

    bool available = true;
    /// Each as "id.function(argument)".
    std::vector<std::string> calls;
};

/// An ad network whose every move is the test's.
class ScriptedAds : public platform::AdService {
public:
    void start(const std::string& appId, const std::string& /*signature*/) override { startedAs = appId; }
    void listen(std::function<void(Event)> listener) override { _listener = std::move(listener); }
    void cacheInterstitial() override { ++cacheRequests; }
    bool hasCachedInterstitial() const override { return cached; }
    void showInterstitial() override { ++showRequests; }

    void emit(Event event);

    std::optional<std::string> startedAs;
    bool cached = false;
    int cacheRequests = 0;
    int showRequests = 0;

private:
    std::function<void(Event)> _listener;
};

} // namespace support
