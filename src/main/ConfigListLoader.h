#pragma once

#include "foundation/config/Config.h"

#include <deque>

namespace app {

/// Merges the files that a text lists, one to a line, into a configuration: one after another, so that later ones win.
class ConfigListLoader {
public:
    /// A developer's own settings. A debugging build loads them first, and does not mind if there are none.
    static constexpr const char* LOCAL_CONFIG = "../../local_config.json";

    ConfigListLoader(zintar::config::Config& config, std::string_view list, std::function<void()> onLoaded);
    ConfigListLoader(const ConfigListLoader&) = delete;
    ConfigListLoader& operator=(const ConfigListLoader&) = delete;

private:
    void loadNext();
    void onFailure(const std::string& file, const std::string& reason);

    zintar::config::Config& _config;
    std::deque<std::string> _files;
    std::function<void()> _onLoaded;
};

} // namespace app
