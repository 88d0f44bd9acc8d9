/*
 * Stands in for the host's files, storage, network, extensions and ads, noting what the client
 * does and letting the test play the other side. A scripted connection is one peer shared by the
 * network's list and the client's socket: writes collect in the peer, and the test's calls on it
 * run the client's callbacks directly. The store and the network can pass calls on to a real one
 * instead.
 */
#include "support/host/Fakes.h"

#include <utility>

namespace support {

namespace {

template <class Callback, class... Arguments>
void callIfSet(Callback callback, const Arguments&... arguments) {
    if (callback) {
        callback(arguments...);
    }
}

class ScriptedSocket : public platform::Socket {
public:
    explicit ScriptedSocket(std::shared_ptr<ScriptedPeer> peer) : _peer(std::move(peer)) {}
    // The peer may outlive the socket through the network's list; marking it closed keeps later
    // sends from calling a client that is gone.
    ~ScriptedSocket() override { _peer->closed = true; }

    bool connected() const override { return _peer->connected && !_peer->closed; }
    void close() override { _peer->closed = true; }

    void write(platform::ByteView bytes) override {
        // Bytes written before `accept` or after either side has closed are dropped without an
        // error.
        if (connected()) {
            _peer->received.insert(_peer->received.end(), bytes.begin(), bytes.end());
        }
    }

private:
    std::shared_ptr<ScriptedPeer> _peer;
};

class RecordingContext : public platform::ExtensionContext {
public:
    RecordingContext(std::string_view id, std::vector<std::string>& calls) : _id(id), _calls(calls) {}

    void call(std::string_view function, std::string_view argument) override {
        _calls.push_back(_id + "." + std::string(function) + "(" + std::string(argument) + ")");
    }

private:
    std::string _id;
    // A reference to the list in the `RecordingExtensions`, which must therefore outlive its
    // contexts.
    std::vector<std::string>& _calls;
};

} // namespace

platform::Ticket MemoryFiles::fetch(const std::string& url, std::function<void(platform::Bytes)> onData,
                                    platform::ErrorCallback onError) {
    fetched.push_back(url);
    return DiskFiles::fetch(url, std::move(onData), std::move(onError));
}

platform::Bytes MemoryFiles::read(const std::string& path) {
    const auto found = _contents.find(path);
    // A file put in place by the test hides one of the same path on disk.
    return found == _contents.end() ? DiskFiles::read(path) : found->second;
}

std::optional<platform::Bytes> MemoryStore::read(const std::string& name) {
    if (backing) {
        return backing->read(name);
    }
    const auto found = records.find(name);
    return found == records.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryStore::exists(const std::string& name) const {
    return backing ? backing->exists(name) : records.contains(name);
}

void MemoryStore::write(const std::string& name, platform::ByteView record) {
    if (backing) {
        backing->write(name, record);
        return;
    }
    // Checked before anything changes, so a failed write leaves the old record and the count as
    // they were. Neither applies while `backing` is set.
    if (failWrites) {
        throw std::runtime_error("No space left on device");
    }
    ++writeCount;
    records[name].assign(record.begin(), record.end());
}

std::string MemoryStore::setAside(const std::string& name) {
    if (backing) {
        return backing->setAside(name);
    }
    std::string backup = name + ".backup" + std::to_string(records.size());
    // The copy comes before the erasure, so a failing write throws with the original still in
    // place. It counts as a write too. A lone record "save" becomes "save.backup1"; once "save" is
    // written anew and set aside again, there are two records and the name is "save.backup2". An
    // unknown name throws from `at`.
    write(backup, records.at(name));
    records.erase(name);
    return backup;
}

std::string MemoryStore::locate(const std::string& name) const {
    return backing ? backing->locate(name) : name;
}

void ScriptedPeer::accept() {
    if (!closed) {
        // Set before the callback, so that the client can already write from within `onConnect`.
        connected = true;
        callIfSet(callbacks.onConnect);
    }
}

void ScriptedPeer::send(platform::ByteView bytes) {
    if (!closed) {
        callIfSet(callbacks.onData, bytes);
    }
}

void ScriptedPeer::hangUp() {
    // Only the first ending is reported: after a hang-up, or once the client has closed, neither
    // this nor `fail` calls back. The flag is set before the callback, so the client sees a closed
    // socket there.
    if (!std::exchange(closed, true)) {
        callIfSet(callbacks.onClose);
    }
}

void ScriptedPeer::fail(const std::string& reason) {
    if (!std::exchange(closed, true)) {
        callIfSet(callbacks.onError, reason);
    }
}

std::unique_ptr<platform::Socket> ScriptedNetwork::connect(const std::string& host, int port,
                                                           platform::SocketCallbacks callbacks) {
    if (real) {
        return _tcp.connect(host, port, std::move(callbacks));
    }
    // Nothing is connected yet: the client waits until the test calls `accept` on the new peer.
    peers.push_back(std::make_shared<ScriptedPeer>(ScriptedPeer{host, port, std::move(callbacks)}));
    return std::make_unique<ScriptedSocket>(peers.back());
}

std::unique_ptr<platform::ExtensionContext> RecordingExtensions::open(std::string_view id, std::string_view) {
    // Null tells the client that there is no such extension; the context type plays no part.
    return available ? std::make_unique<RecordingContext>(id, calls) : nullptr;
}

void ScriptedAds::emit(Event event) {
    callIfSet(_listener, event);
}

} // namespace support
