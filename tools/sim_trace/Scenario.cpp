/*
 * Turns a JSON script into a list of actions on a Sim, sorted by tick, and loads the configuration
 * that it names. The functions in inputs build each action as a closure, and readInput chooses
 * among them by the entry's type. Made-up games use the same functions and the second constructor.
 */
#include "sim_trace/Scenario.h"

#include "foundation/config/Config.h"
#include "foundation/util/Error.h"

#include <fstream>
#include <sstream>

namespace sim_trace {

using namespace simulation;
using zintar::config::Config;
using zintar::config::ConfigNode;

namespace inputs {

Scenario::Input aim(int tick, double angle) {
    // The event needs the board itself, so it is built when the input is applied and not when it
    // is read.
    return {tick, [angle](Sim& sim) { sim.pushInputEvent(AimEvent(sim, angle)); }};
}

Scenario::Input push(int tick, InputEvent event) {
    // The closure keeps its event and passes it on unmoved, so a scenario can be played more than
    // once.
    return {tick, [event = std::move(event)](Sim& sim) { sim.pushInputEvent(event); }};
}

Scenario::Input target(int tick, int simId) {
    return {tick, [simId](Sim& sim) { sim.setBubbleSendTarget(simId); }};
}

Scenario::Input forceAbility(int tick, int abilityId) {
    return {tick, [abilityId](Sim& sim) { sim.forceNextAbility(abilityId); }};
}

} // namespace inputs

namespace {

Scenario::Input readInput(const ConfigNode& input) {
    const int tick = input["tick"].integer();
    const std::string type = input["type"].text();
    if (type == "aim") {
        return inputs::aim(tick, input["angle"].number());
    }
    if (type == "fire") {
        return inputs::push(tick, FireEvent());
    }
    if (type == "swap") {
        return inputs::push(tick, SwapEvent());
    }
    if (type == "incoming") {
        return inputs::push(
            tick, IncomingBubblesEvent(input["types"].texts(), input["sender"].integer(), input["sequence"].integer()));
    }
    if (type == "end") {
        return inputs::push(tick, EndGameEvent(input["endTick"].integer()));
    }
    if (type == "target") {
        return inputs::target(tick, input["id"].integer());
    }
    if (type == "force_ability") {
        return inputs::forceAbility(tick, input["id"].integer());
    }
    // No value is returned after this, so fail() must not come back.
    input["type"].fail("is no kind of input");
}

} // namespace

Scenario::Scenario(const std::filesystem::path& file) {
    const Config script(readTextFile(file), file.string());
    const ConfigNode root = script.data();
    // A relative name is taken from the script's folder, not the working directory; an absolute
    // one replaces that folder.
    const std::filesystem::path configFile = file.parent_path() / root["config"].text();
    _config = readSimConfig({&configFile, 1});

    _id = root["id"].integer();
    _ticks = root["ticks"].integer();
    const ConfigNode init = root["init"];
    _initData = {init["seed"].integer(), init["personalSeed"].integer(), init["level"].integer(),
                 init["abilities"].integers()};
    for (const ConfigNode& input : root["inputs"].items()) {
        // Inputs before tick 0 are dropped without a look at their type. play() waits at an input
        // until its tick comes, so one whose tick has passed would hold back all those behind it.
        if (input["tick"].integer() >= 0) {
            _inputs.push_back(readInput(input));
        }
    }
    // Stable, so a swap listed before a shot of the same tick is still applied first.
    std::ranges::stable_sort(_inputs, {}, &Input::tick);
}

// The inputs are taken as they come, without sorting.
Scenario::Scenario(std::shared_ptr<const SimConfig> config, int id, int ticks, InitData initData,
                   std::vector<Input> inputs)
    : _config(std::move(config)), _id(id), _ticks(ticks), _initData(std::move(initData)), _inputs(std::move(inputs)) {}

std::shared_ptr<const SimConfig> readSimConfig(std::span<const std::filesystem::path> files) {
    Config merged;
    for (const std::filesystem::path& file : files) {
        // Each file is merged into the result of those before it, so the order of the files
        // matters.
        merged.mergeText(readTextFile(file), file.string());
    }
    return std::make_shared<const SimConfig>(SimConfig::fromJSON(merged.data()["sim"]));
}

std::string readTextFile(const std::filesystem::path& file) {
    // Binary mode keeps line endings as they are in the file.
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw zintar::util::IOError("Cannot read " + file.string());
    }
    std::ostringstream text;
    // An empty file sets the fail state of the string stream, which does no harm, as str() then
    // gives an empty text.
    text << stream.rdbuf();
    return text.str();
}

} // namespace sim_trace
