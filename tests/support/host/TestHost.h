#pragma once

#include "platform/Host.h"
#include "support/host/Fakes.h"

namespace support {

/// The host of a test: virtual time, repeatable chance, and everything else in memory. It is platform::host() for as
/// long as it lives, so declare it before whatever uses it.
class TestHost : public platform::Host {
public:
    /// Files that the test has not put in place are looked for below `root`.
    explicit TestHost(std::filesystem::path root = {}) : _files(std::move(root)) {}

    /// Moves the clock on, then pumps.
    void advance(double milliseconds);
    /// Pumps, without moving the clock, until no fetch is waiting.
    void settle();

    /// Writable: set `installed` or `os` before the code under test asks.
    platform::Device& device() { return _device; }
    const platform::Device& device() const override { return _device; }
    VirtualClock& clock() override { return _clock; }
    SeededRandom& random() override { return _random; }
    RecordingConsole& console() override { return _console; }
    MemoryFiles& files() override { return _files; }
    MemoryStore& store() override { return _store; }
    ScriptedNetwork& network() override { return _network; }
    RecordingExtensions& extensions() override { return _extensions; }
    ScriptedAds& ads() override { return _ads; }

private:
    void deliverCompletions() override;

    platform::Device _device{.os = "Linux"};
    VirtualClock _clock;
    SeededRandom _random;
    RecordingConsole _console;
    MemoryFiles _files;
    MemoryStore _store;
    ScriptedNetwork _network;
    RecordingExtensions _extensions;
    ScriptedAds _ads;
};

} // namespace support
