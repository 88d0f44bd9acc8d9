/*
 * Splits a text into file names and feeds them to the configuration one by one, each load starting
 * the next from its callback. The chain begins in the constructor and ends in onLoaded, once the
 * queue is empty.
 */
#include "main/ConfigListLoader.h"

#include "foundation/assets/URLLoader.h"
#include "foundation/util/Error.h"
#include "platform/Host.h"

namespace app {

namespace {

std::deque<std::string> nonEmptyLines(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    std::deque<std::string> lines;
    for (auto start = text.find_first_not_of(BLANKS); start != text.npos;
         start = text.find_first_not_of(BLANKS, start)) {
        // The last line may have no break: find_first_of then gives npos, and substr cuts the huge
        // length down to the end of the text.
        const std::string_view line = text.substr(start, text.find_first_of("\r\n", start) - start);
        lines.emplace_back(line.substr(0, line.find_last_not_of(BLANKS) + 1));
        start += line.size();
    }
    return lines;
}

bool isDebugBuild() {
    return platform::host().device().debugBuild;
}

} // namespace

ConfigListLoader::ConfigListLoader(zintar::config::Config& config, std::string_view list,
                                   std::function<void()> onLoaded)
    : _config(config), _files(nonEmptyLines(list)), _onLoaded(std::move(onLoaded)) {
    if (isDebugBuild()) {
        _files.emplace_front(LOCAL_CONFIG);
    }
    // With nothing queued, onLoaded runs before this constructor returns.
    loadNext();
}

void ConfigListLoader::loadNext() {
    if (_files.empty()) {
        _onLoaded();
        return;
    }
    const std::string file = std::move(_files.front());
    _files.pop_front();
    // The failure callback takes its own copy of the name, which has already left the queue and is
    // only a local here.
    _config.loadFile(
        file, [this] { loadNext(); }, [this, file](const std::string& reason) { onFailure(file, reason); });
}

void ConfigListLoader::onFailure(const std::string& file, const std::string& reason) {
    if (file != LOCAL_CONFIG || !isDebugBuild()) {
        throw zintar::util::IOError("FATAL: " + zintar::assets::loadErrorText(file, reason));
    }
    loadNext();
}

} // namespace app
