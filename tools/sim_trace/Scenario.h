#pragma once

#include "simulation/Sim.h"

#include <filesystem>
#include <functional>

namespace sim_trace {

/// A scripted game of one board, read from a JSON file. docs/simulation.md has the format.
class Scenario {
public:
    /// Throws for a file, or a configuration that it names, that is missing or malformed.
    explicit Scenario(const std::filesystem::path& file);

    const simulation::SimConfig& config() const { return _config; }
    int id() const { return _id; }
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
    struct Input {
        int tick;
        std::function<void(simulation::Sim&)> apply;
    };

    simulation::SimConfig _config;
    int _id = 0;
    int _ticks = 0;
    simulation::InitData _initData;
    /// By tick, and in the file's order within one.
    std::vector<Input> _inputs;
};

/// Throws when the file cannot be read.
std::string readTextFile(const std::filesystem::path& file);

} // namespace sim_trace
