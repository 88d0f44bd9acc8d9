/*
 * Serves as clock, random source, console, extensions and ads in one object, and hands out its
 * members for files, store and network. File and network results wait until deliverCompletions
 * runs. A data folder in use by another game makes the constructor throw FolderInUse.
 */
#include "desktop/system/SystemHost.h"

#include <iostream>

namespace desktop {

namespace fs = std::filesystem;

namespace {

#ifdef NDEBUG
constexpr bool DEBUG_BUILD = false;
#else
constexpr bool DEBUG_BUILD = true;
#endif

class CrashFile : public platform::ExtensionContext {
public:
    explicit CrashFile(platform::Store& store) : _store(store) {}

    void call(std::string_view function, std::string_view argument) override {
        if (function == "crash") {
            _store.write(SystemHost::CRASH_REPORT, platform::asBytes(argument));
        }
    }

private:
    // Belongs to the host, which must outlive this context.
    platform::Store& _store;
};

} // namespace

SystemHost::SystemHost(const Options& options)
    : _device{.installed = options.installed, .os = "Linux", .debugBuild = DEBUG_BUILD},
      _files(options.root),
      _store(options.dataFolder) {}

fs::path SystemHost::findRoot() {
    // /usr/bin/game gives the prefix /usr, and the result /usr/share/plimbo if that holds assets;
    // a build in /work/build/game gives /work.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share/plimbo";
    return fs::exists(installed / "assets") ? installed : prefix;
}

void SystemHost::deliverCompletions() {
    _files.deliver();
    _network.deliver();
}

// Counts from the host's construction, unaffected by changes to the system time.
std::int64_t SystemHost::milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _start).count();
}

double SystemHost::next() {
    return fromBits(_generator());
}

void SystemHost::trace(std::string_view line) {
    std::cerr << line << '\n';
}

std::unique_ptr<platform::ExtensionContext> SystemHost::open(std::string_view id, std::string_view /*contextType*/) {
    // Without an installed application even the crasher's id gets null.
    return _device.installed && id == platform::CRASHER_ID ? std::make_unique<CrashFile>(_store) : nullptr;
}

} // namespace desktop
