#pragma once

#include "desktop/system/DiskFiles.h"
#include "desktop/system/DiskStore.h"
#include "desktop/system/TcpNetwork.h"
#include "platform/Host.h"

#include <chrono>
#include <random>

namespace desktop {

/// The real machine: its clock, disk and network. There is no advertising network here, so no ad is ever cached.
class SystemHost : public platform::Host,
                   private platform::Clock,
                   private platform::RandomSource,
                   private platform::Console,
                   private platform::Extensions,
                   private platform::AdService {
public:
    /// The file in the data folder that receives the text of a fatal error of an installed application.
    static constexpr const char* CRASH_REPORT = "crash.txt";

    struct Options {
        /// The folder that holds assets/.
        std::filesystem::path root;
        std::filesystem::path dataFolder = DiskStore::defaultFolder();
        bool installed = false;
    };

    explicit SystemHost(const Options& options);

    /// The folder that holds assets/, for this program as built or as installed.
    static std::filesystem::path findRoot();

    const platform::Device& device() const override { return _device; }
    platform::Clock& clock() override { return *this; }
    platform::RandomSource& random() override { return *this; }
    platform::Console& console() override { return *this; }
    platform::Files& files() override { return _files; }
    platform::Store& store() override { return _store; }
    platform::Network& network() override { return _network; }
    platform::Extensions& extensions() override { return *this; }
    platform::AdService& ads() override { return *this; }

private:
    void deliverCompletions() override;

    std::int64_t milliseconds() override;
    double next() override;
    void trace(std::string_view line) override;
    std::unique_ptr<platform::ExtensionContext> open(std::string_view id, std::string_view contextType) override;

    void start(const std::string&, const std::string&) override {}
    void listen(std::function<void(Event)>) override {}
    void cacheInterstitial() override {}
    bool hasCachedInterstitial() const override { return false; }
    void showInterstitial() override {}

    platform::Device _device;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::mt19937_64 _generator{std::random_device()()};
    DiskFiles _files;
    DiskStore _store;
    TcpNetwork _network;
};

} // namespace desktop
