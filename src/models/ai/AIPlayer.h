#pragma once

#include "models/ai/Aimer.h"
#include "models/ai/ShotPredictor.h"

#include <string_view>

namespace simulation {
class Sim;
}

namespace models {

/// Plays one board as a person would, and only through the input events that a person has.
class AIPlayer {
public:
    /// `skill` runs from 0 to 1. The searches are queued on `taskQueue`, which must outlive the player.
    AIPlayer(double skill, zintar::tasks::TaskQueue& taskQueue);

    /// Without `fullSync` nothing is read again. `platformOverride` names another block of `ai.tuning`.
    void readConfig(bool fullSync = false, std::string_view platformOverride = {});
    /// Forgets the tick of the last step; a full reset also starts the search and the aim afresh.
    void reset(bool fullReset = false);
    /// Both reset fully.
    void setSim(simulation::Sim& sim);
    void setSkill(double skill);

    /// Advances once for each new tick of the board, however often it is called.
    void update();

    simulation::Sim* sim() const { return _sim; }
    double skill() const { return _skill; }
    /// The factor on every human imperfection.
    double clumsiness() const { return 1 - _skill; }
    bool isPerfect() const { return _skill == 1; }
    const ShotPredictor& shotPredictor() const { return _shotPredictor; }
    const Aimer& aimer() const { return _aimer; }
    /// From [0, 1), unseeded: a replay records what the AI did, not why.
    double random() const;

private:
    void fire();

    simulation::Sim* _sim = nullptr;
    double _skill;
    int _lastUpdate = 0;
    ShotPredictor _shotPredictor;
    Aimer _aimer{*this};
};

} // namespace models
