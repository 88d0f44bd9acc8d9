#pragma once

#include "app/Config.h"
#include "foundation/localization/Locale.h"
#include "support/host/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Fails the test when a text that `where` names is missing.
inline void expectText(int id, const std::string& where) {
    EXPECT_FALSE(zintar::localization::Locale::text(id).empty())
        << where << " names text " << id << ", which is missing";
}

/// The shipped configuration and texts, beside the assets that the baker made.
struct ShippedConfig : testing::Test {
    ShippedConfig() {
        app::Config::initialize(false);
        zintar::localization::Locale::initialize(app::Config::at("localization"));
    }

    ~ShippedConfig() override {
        zintar::localization::Locale::dispose();
        app::Config::dispose();
    }

    static std::filesystem::path baked(const std::string& uri) { return std::filesystem::path(BUILD_FOLDER) / uri; }

    /// The entry of the list at `key` whose id is `id`; an absent node when there is none.
    static app::ConfigNode entry(std::string_view key, std::string_view id) {
        for (const app::ConfigNode& entry : app::Config::at(key).items()) {
            if (entry["id"].text() == id) {
                return entry;
            }
        }
        return {};
    }

    /// The puzzles of a group; none for a group that is not there.
    static std::vector<app::ConfigNode> puzzles(std::string_view group) {
        return entry("puzzle_mode.puzzles", group)["puzzles"].items();
    }

    TestHost host;
};

} // namespace support
