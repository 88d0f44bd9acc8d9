/*
 * Turns the bare name of a recorded game, trace or configuration into a path below one folder,
 * adding the extension itself, and hands it to the sim_trace readers.
 */
#include "support/recorded_games/RecordedGames.h"

namespace support {

namespace {

std::filesystem::path pathOf(const std::string& fileName) {
    return std::filesystem::path(RECORDED_GAMES_FOLDER) / fileName;
}

} // namespace

sim_trace::Scenario recordedGame(const std::string& name) {
    return sim_trace::Scenario(pathOf(name + ".json"));
}

std::string recordedTrace(const std::string& name) {
    return sim_trace::readTextFile(pathOf(name + ".trace"));
}

std::shared_ptr<const simulation::SimConfig> recordedConfig(const std::string& name) {
    const std::filesystem::path file = pathOf("configs/" + name + ".json");
    // The braces make a view of one path, so `file` has to be a named local.
    return sim_trace::readSimConfig({&file, 1});
}

} // namespace support
