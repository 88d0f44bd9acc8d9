/*
 * Searches a fan of angles for good landings, spread over many task slices. `readConfig` must come
 * first, as it sizes the lists and the angle order; `nextShot` then starts a search and `run` does
 * one slice of it. Each usable flight goes through `consider`, once for the loaded bubble and once
 * for the next, and from there into a ranked list. What was learnt about the next bubble becomes
 * the previous results when the following shot begins.
 */
#include "models/ai/ShotPredictor.h"

#include "app/Config.h"
#include "models/ai/AIPlayer.h"
#include "models/ai/ShotScore.h"
#include "platform/Host.h"
#include "simulation/Sim.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace models {
namespace {

using simulation::PredictionOutput;
using simulation::Sim;

/// With the whole map in, fewer live bubbles than this make it the end game.
constexpr int END_GAME_BUBBLES = 30;

// The ease that two angles give each other, in percent of their share of the fan.
constexpr double SAME_CHAIN_EASE = 100;
constexpr double SAME_CELL_EASE = 200;
// The divisor is 3 * banks + 1, so a straight shot counts in full, one bank a quarter and two
// banks a seventh.
constexpr int BANK_DIFFICULTY = 3;

// The inherited outcome stays at its defaults here; `consider` fills it in.
PredictionResult describeFlight(double angle, const PredictionOutput& flight) {
    const simulation::Bubble* hit = flight.collisionBubble;
    PredictionResult result;
    result.angle = angle;
    result.collisionBubble = hit ? hit->id : -1;
    result.hitSendBubble = hit && hit->type->metaFlag("send_bubble");
    result.row = flight.outCell.row;
    result.col = flight.outCell.col;
    result.destroyed = flight.destroyed;
    result.destroyedAbility = flight.destroyedAbility;
    result.banks = flight.banks;
    result.pos = flight.pos;
    return result;
}

} // namespace

void ShotPredictor::readConfig(const zintar::config::ConfigNode& platformConfig) {
    _tuning = SearchTuning::read(platformConfig);
    _scoreWeights = ScoreWeights::read(app::Config::at("ai.weights.game"));
    _endGameScoreWeights = ScoreWeights::readEndGame(app::Config::at("ai.weights.end_game"));
    reset();
}

void ShotPredictor::reset() {
    _tick = 0;
    _endGame = false;
    _firstAngle = 0;
    // A fan from -1.2 to 1.2 with 120 angles is spaced 0.02 apart.
    _angleSpacing = std::abs(_tuning.maxAngle - _tuning.minAngle) / _tuning.angleCount();
    _angleOrder.resize(_tuning.angleCount());
    std::iota(_angleOrder.begin(), _angleOrder.end(), 0);
    for (ResultList* list : {&_results, &_prevResults, &_nextResults}) {
        list->setup(_tuning.shotMemory);
    }
    _taskQueue.removeTask(*this);
}

void ShotPredictor::nextShot() {
    _tick = 0;
    // The random shift is less than one spacing, so searches try different angles without leaving
    // the fan.
    _firstAngle = _tuning.minAngle + _player.random() * _angleSpacing;
    shuffleAngles();

    // The swap has to precede the invalidation below, or the results carried over for the newly
    // loaded bubble would be lost.
    std::swap(_prevResults, _nextResults);
    _results.invalidate();
    _nextResults.invalidate();
    _endGame = sim().position() == sim().totalRows() - 1 && std::ssize(sim().bubbles()) < END_GAME_BUBBLES;
    // A search still in the queue simply starts over from tick 0 and is not queued twice.
    if (!_taskQueue.hasTask(*this)) {
        _taskQueue.addTask(*this, false);
    }
}

zintar::tasks::TaskResult ShotPredictor::run() {
    if (sim().aiPredictionProhibited()) {
        return zintar::tasks::TASK_STALL;
    }
    rescoreLists();
    const int count = _tuning.predictionsPerTick;
    // Tick 2 with five predictions a tick takes places 10 to 14 of the shuffled order.
    for (const int index : std::span(_angleOrder).subspan(_tick * count, count)) {
        const double angle = _firstAngle + index * _angleSpacing;
        const simulation::Prediction* prediction = sim().doAIPrediction(angle);
        if (!prediction) {
            // `_tick` has not advanced, so the next run begins this slice again.
            return zintar::tasks::TASK_STALL;
        }
        if (prediction->output.outCell.valid()) {
            // One flight serves both bubbles; only the evaluation of the landing differs.
            consider(angle, prediction->output, _results, &Sim::doAILoadedBubbleResultPrediction);
            consider(angle, prediction->output, _nextResults, &Sim::doAINextBubbleResultPrediction);
        }
    }
    ++_tick;
    return done() ? zintar::tasks::TASK_DONE : zintar::tasks::TASK_MORE;
}

void ShotPredictor::traceResults() const {
    for (const PredictionResult& result : _results) {
        platform::host().console().trace(result.valid ? resultToString(result) : "Invalid");
    }
}

Sim& ShotPredictor::sim() const {
    return *_player.sim();
}

void ShotPredictor::shuffleAngles() {
    for (int i = _tuning.angleCount() - 1; i >= 1; --i) {
        // The partner comes from below `i`: for `i` = 4, a draw of 0.99 gives 3. The shuffle
        // continues from the last search's order, and spreads each slice's angles over the fan.
        std::swap(_angleOrder[i], _angleOrder[static_cast<int>(_player.random() * i)]);
    }
}

// Scores go stale as the cannon turns. Sorting on the way may score one entry twice and another not at all, which is
// part of how the rivals play.
void ShotPredictor::rescoreLists() {
    for (int i = 0; i < _tuning.shotMemory; ++i) {
        for (ResultList* list : {&_results, &_prevResults, &_nextResults}) {
            // Scoring marks an entry valid, so without this check invalidated entries would come
            // back to life.
            if ((*list)[i].valid) {
                scoreResult((*list)[i]);
            }
            list->sort();
        }
    }
}

void ShotPredictor::consider(double angle, const PredictionOutput& flight, ResultList& list, Evaluation evaluate) {
    PredictionResult candidate = describeFlight(angle, flight);
    // Working a landing out is the costly part, and the list may know this one already.
    const auto known = std::ranges::find_if(list, [&](const PredictionResult& entry) {
        return entry.valid && entry.landsLike(candidate) && entry.collisionBubble == candidate.collisionBubble;
    });
    if (known != list.end()) {
        // Only the inherited outcome is copied; the angle, the ease and the flight remain the
        // candidate's own.
        candidate.setOutcome(*known);
    } else {
        (sim().*evaluate)();
        // The evaluation returns nothing and its findings are read from `flight`, so this copy
        // must come after the call.
        candidate.setOutcome(flight);
    }
    scoreAndAddResult(candidate, list);
}

// A landing new to the list has to outrank the last entry to get in. One that is already listed
// adds to its twin's ease, and takes its place only if its last stretch starts nearer the cell's
// centre.
void ShotPredictor::scoreAndAddResult(PredictionResult candidate, ResultList& list) {
    for (PredictionResult& entry : list) {
        if (entry.valid && entry.chainHash == candidate.chainHash && entry.banks == candidate.banks) {
            shareEase(entry, candidate, SAME_CHAIN_EASE);
        }
    }

    const auto twin = std::ranges::find_if(
        list, [&](const PredictionResult& entry) { return entry.valid && entry.landsLike(candidate); });
    if (twin == list.end()) {
        scoreResult(candidate);
        if (candidate.ranksBefore(list.worst())) {
            list.replace(list.worst(), candidate);
        }
        return;
    }

    shareEase(*twin, candidate, SAME_CELL_EASE);
    scoreResult(candidate);
    const simulation::SimVector centre = sim().grid().getPos(candidate.row, candidate.col);
    if (candidate.pos.distSquared(centre) < twin->pos.distSquared(centre)) {
        list.replace(*twin, candidate);
    }
}

void ShotPredictor::shareEase(PredictionResult& entry, PredictionResult& candidate, double percent) {
    const double ease = percent / _tuning.angleCount() / (BANK_DIFFICULTY * candidate.banks + 1);
    entry.ease += ease;
    candidate.ease += ease;
    scoreResult(entry);
}

// Each call draws a new whim, so below full skill the same shot can score differently from one
// slice to the next.
void ShotPredictor::scoreResult(PredictionResult& result) const {
    const Sim& board = sim();
    const ShotCircumstances now{
        .cols = board.config().cols,
        .maxRows = board.config().maxRows,
        .cannonPosition = board.cannon().position(),
        .turnSpeed = board.cannon().turnSpeed(),
        .skill = _player.skill(),
        .whim = _player.random(),
    };
    result.score = scoreShot(result, _endGame ? _endGameScoreWeights : _scoreWeights, now);
    result.valid = true;
}

} // namespace models
