#pragma once

#include "simulation/Sim.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>

namespace sim_trace {

/// A scripted game of one board, read from a JSON file or made up (`randomGame`). docs/simulation.md has the format.
class Scenario {
public:
    struct Input {
        int tick;
        std::function<void(simulation::Sim&)> apply;
    };

    /// Throws for a file, or a configuration that it names, that is missing or malformed.
    explicit Scenario(const std::filesystem::path& file);
    /// `inputs` are by tick.
    Scenario(std::shared_ptr<const simulation::SimConfig> config, int id, int ticks, simulation::InitData initData,
             std::vector<Input> inputs);

    const simulation::SimConfig& config() const { return *_config; }
    int id() const { return _id; }
    int ticks() const { return _ticks; }
    const simulation::InitData& initData() const { return _initData; }

    /// Resets the board and plays the game, calling `observe()` after the reset and after each tick.
    template <class Observe>
    void play(simulation::Sim& sim, Observe observe) const {
        sim.resetGame(_initData);
        observe();
        auto input = _inputs.begin();
        while (sim.nextTick() < _ticks && !sim.gameOver()) {
            for (; input != _inputs.end() && input->tick == sim.nextTick(); ++input) {
                input->apply(sim);
            }
            sim.update();
            observe();
        }
    }

private:
    std::shared_ptr<const simulation::SimConfig> _config;
    int _id = 0;
    int _ticks = 0;
    simulation::InitData _initData;
    /// By tick, and in the file's order within one.
    std::vector<Input> _inputs;
};

/// The inputs of a scenario, applied at their tick.
namespace inputs {
Scenario::Input aim(int tick, double angle);
Scenario::Input push(int tick, simulation::InputEvent event);
/// -1 for none.
Scenario::Input target(int tick, int simId);
Scenario::Input forceAbility(int tick, int abilityId);
} // namespace inputs

/// The "sim" group of configuration files merged in order. Throws for a file that is missing or malformed.
std::shared_ptr<const simulation::SimConfig> readSimConfig(std::span<const std::filesystem::path> files);

/// Throws when the file cannot be read.
std::string readTextFile(const std::filesystem::path& file);

} // namespace sim_trace
