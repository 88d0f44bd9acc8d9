/*
 * Keeps one configuration tree for the whole process, along with the stage size and the portrait
 * and active flags, in a single optional that initialize fills and dispose empties. Whatever
 * touches that state goes through state(), which throws outside this span. Questions about the
 * device read the platform host instead and need no initialize. onLoaded patches the merged tree,
 * so it has to follow initialize.
 */
#include "app/Config.h"

#include "foundation/util/Error.h"
#include "foundation/util/Numbers.h"
#include "platform/Host.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace app {

namespace {

constexpr std::string_view IOS = "iPhone OS";

struct State {
    zintar::config::Config store;
    bool isPortraitMode = false;
    bool isActive = true;
    double stageWidth = 0;
    double stageHeight = 0;
};

std::optional<State> current;

State& state() {
    if (!current) {
        throw zintar::util::Error("The configuration is not initialized");
    }
    return *current;
}

const std::string& os() {
    return platform::host().device().os;
}

// Works on a copy of the fast settings, so the writes to the tree cannot disturb the loop that
// reads them.
void useFastParticles(zintar::config::Config& config) {
    const nlohmann::ordered_json fast = *config.data()["iphone4_fast_particles"].required().json();
    for (const auto& [effect, settings] : fast.items()) {
        config.set("sim_ui.animation." + effect + ".particles.high", settings);
    }

    constexpr std::string_view VARIATIONS = "sim_ui.animation.explosion.particles.variations";
    if (!config.data().has(VARIATIONS)) {
        return;
    }
    // The array is copied out, edited and written back whole.
    nlohmann::ordered_json variations = *config.data()[VARIATIONS].json();
    for (auto& variation : variations) {
        // Only a variation with a burst count of its own is changed; the others are left without
        // one.
        if (ConfigNode(&variation).has("high.particles_per_burst")) {
            variation["high"]["particles_per_burst"] = fast.at("explosion").at("particles_per_burst");
        }
    }
    config.set(VARIATIONS, variations);
}

} // namespace

void Config::initialize(bool portraitMode) {
    // The state must exist before instance() is first called below. A second initialize discards
    // the earlier tree, stage size and flags.
    current.emplace().isPortraitMode = portraitMode;
    for (const auto& file : configFiles()) {
        instance().mergeText(file.contents, file.name);
    }
}

void Config::onLoaded() {
    if (isIPhone4()) {
        useFastParticles(instance());
        instance().set("ai.tuning.ios", *at("ai.tuning.ios_fast").required().json());
    }
}

void Config::dispose() {
    // References obtained from instance() dangle from here on.
    current.reset();
}

zintar::config::Config& Config::instance() {
    return state().store;
}

void Config::setStageSize(double width, double height) {
    // The size is kept twice: as plain numbers for the accessors below, and in the tree for
    // whoever reads it by key.
    state().stageWidth = width;
    state().stageHeight = height;
    instance().setNumber("stageWidth", width);
    instance().setNumber("stageHeight", height);
}

double Config::stageWidth() {
    return state().stageWidth;
}

double Config::stageHeight() {
    return state().stageHeight;
}

bool Config::isPortraitMode() {
    return state().isPortraitMode;
}

bool Config::isNativeApp() {
    return platform::host().device().installed;
}

bool Config::isIOS() {
    return os().starts_with(IOS);
}

// Parses the digits after "iPhone OS ". For "iPhone OS 6.1" the character at index 9 is the space,
// parsing starts at index 10 and stops at the dot, and the result is 6. With no digits there the
// result is 0.
int Config::getIOSMajorVersion() {
    if (!isIOS() || os()[IOS.size()] != ' ') {
        return -1;
    }
    unsigned version = 0;
    std::from_chars(os().data() + IOS.size() + 1, os().data() + os().size(), version);
    return static_cast<int>(version);
}

bool Config::isIPhone4() {
    for (const char* model : {"iPhone3,1", "iPhone3,2", "iPhone3,3"}) {
        if (os().find(model) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> Config::obfuscate(std::string_view s) {
    for (const auto& [key, value] : at("obfuscation_helper").members()) {
        if (value.isText() && value.text() == s) {
            return key;
        }
    }
    return std::nullopt;
}

int Config::getSimShiftSpeed(double rowHeight) {
    // Distance over time: rows 40 points high at 0.5 seconds a row give 80.
    return zintar::util::toInt(rowHeight / at("sim_ui.animation.shift.time_per_row").number());
}

void Config::setApplicationActive(bool active) {
    state().isActive = active;
}

bool Config::isApplicationActive() {
    return state().isActive;
}

} // namespace app
