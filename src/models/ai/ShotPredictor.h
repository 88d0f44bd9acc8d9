#pragma once

#include "foundation/tasks/TaskQueue.h"
#include "models/ai/AITuning.h"
#include "models/ai/ResultList.h"

#include <vector>

namespace simulation {
struct PredictionOutput;
class Sim;
} // namespace simulation

namespace models {

class AIPlayer;

/// A rival's search for a good shot. It tries a fan of angles, a few in each slice of the task queue's time, and keeps
/// the best landings for the loaded bubble and for the next one. A search allocates nothing.
class ShotPredictor : public zintar::tasks::ITask {
public:
    ShotPredictor(const AIPlayer& player, zintar::tasks::TaskQueue& taskQueue)
        : _player(player), _taskQueue(taskQueue) {}
    ~ShotPredictor() override { _taskQueue.removeTask(*this); }
    ShotPredictor(const ShotPredictor&) = delete;
    ShotPredictor& operator=(const ShotPredictor&) = delete;

    /// `platformConfig` is a block of `ai.tuning`.
    void readConfig(const zintar::config::ConfigNode& platformConfig);
    /// Abandons the search and forgets every result.
    void reset();
    /// Queues the search for the next shot.
    void nextShot();
    bool done() const { return _tick == _tuning.predictionTicks; }

    /// One slice. It stalls while the board has no bubble to try.
    zintar::tasks::TaskResult run() override;
    void dispose() override {}

    /// For the loaded bubble, from this search.
    const ResultList& results() const { return _results; }
    /// For the loaded bubble, from the previous search, when it was still the next one.
    const ResultList& prevResults() const { return _prevResults; }
    const ResultList& nextResults() const { return _nextResults; }
    /// The best that is known of the loaded bubble so far.
    const ResultList& knownResults() const { return done() ? _results : _prevResults; }

    /// Prints `results` to the console.
    void traceResults() const;

private:
    using Evaluation = void (simulation::Sim::*)();

    simulation::Sim& sim() const;
    void shuffleAngles();
    void rescoreLists();
    void consider(double angle, const simulation::PredictionOutput& flight, ResultList& list, Evaluation evaluate);
    void scoreAndAddResult(PredictionResult candidate, ResultList& list);
    void shareEase(PredictionResult& entry, PredictionResult& candidate, double percent);
    void scoreResult(PredictionResult& result) const;

    const AIPlayer& _player;
    zintar::tasks::TaskQueue& _taskQueue;
    SearchTuning _tuning;
    ScoreWeights _scoreWeights;
    ScoreWeights _endGameScoreWeights;

    /// Slices completed in this search.
    int _tick = 0;
    bool _endGame = false;
    double _firstAngle = 0;
    double _angleSpacing = 0;
    std::vector<int> _angleOrder;

    ResultList _results;
    ResultList _prevResults;
    ResultList _nextResults;
};

} // namespace models
