#include "sim_trace/Scenario.h"

#include "foundation/config/Config.h"
#include "foundation/util/Error.h"

#include <fstream>
#include <sstream>

namespace sim_trace {

using namespace simulation;
using zintar::config::Config;
using zintar::config::ConfigNode;

namespace {

std::function<void(Sim&)> pushing(InputEvent event) {
    return [event = std::move(event)](Sim& sim) { sim.pushInputEvent(event); };
}

std::function<void(Sim&)> readInput(const ConfigNode& input) {
    const std::string type = input["type"].text();
    if (type == "aim") {
        return [angle = input["angle"].number()](Sim& sim) { sim.pushInputEvent(AimEvent(sim, angle)); };
    }
    if (type == "fire") {
        return pushing(FireEvent());
    }
    if (type == "swap") {
        return pushing(SwapEvent());
    }
    if (type == "incoming") {
        return pushing(
            IncomingBubblesEvent(input["types"].texts(), input["sender"].integer(), input["sequence"].integer()));
    }
    if (type == "end") {
        return pushing(EndGameEvent(input["endTick"].integer()));
    }
    if (type == "target") {
        return [id = input["id"].integer()](Sim& sim) { sim.setBubbleSendTarget(id); };
    }
    if (type == "force_ability") {
        return [id = input["id"].integer()](Sim& sim) { sim.forceNextAbility(id); };
    }
    input["type"].fail("is no kind of input");
}

} // namespace

Scenario::Scenario(const std::filesystem::path& file) {
    const Config script(readTextFile(file), file.string());
    const ConfigNode root = script.data();
    const std::filesystem::path configFile = file.parent_path() / root["config"].text();
    _config = SimConfig::fromJSON(Config(readTextFile(configFile), configFile.string()).data()["sim"]);

    _id = root["id"].integer();
    _ticks = root["ticks"].integer();
    const ConfigNode init = root["init"];
    _initData = {init["seed"].integer(), init["personalSeed"].integer(), init["level"].integer(),
                 init["abilities"].integers()};
    for (const ConfigNode& input : root["inputs"].items()) {
        if (const int tick = input["tick"].integer(); tick >= 0) {
            _inputs.push_back({tick, readInput(input)});
        }
    }
    std::ranges::stable_sort(_inputs, {}, &Input::tick);
}

std::string readTextFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw zintar::util::IOError("Cannot read " + file.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

} // namespace sim_trace
