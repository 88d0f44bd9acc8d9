#pragma once

#include "foundation/tasks/TaskQueue.h"
#include "models/ai/AITuning.h"
#include "models/synchronizers/BubbleSender.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace models {

class Player;
class SimController;

/// A seed for all the boards of one match, from the unseeded source.
int drawMatchSeed();

/// Runs one match after another: it keeps the state that the screens follow, gives every seat a controller, steps all
/// boards tick by tick, routes their bubbles, ends the race, and lets the AI search in the time that is left.
class Synchronizer {
public:
    enum State {
        STATE_PRE_INIT = 1,
        /// The seats and boards are being set up.
        STATE_SYNC,
        /// Set up, and waiting for `ready`.
        STATE_READY_WAIT,
        /// Waiting for the peers, if there are any.
        STATE_READY,
        STATE_PLAYING,
        STATE_GAME_OVER,
        STATE_CANCELLED,
    };

    /// `latency` is the number of ticks before one board feels another.
    explicit Synchronizer(int latency);
    virtual ~Synchronizer();

    /// Sets a match up, from any state. The players must outlive it.
    void init(std::span<const std::unique_ptr<Player>> players);
    /// Ignored unless the match is waiting for it.
    void ready();
    void cancelGame() { setState(STATE_CANCELLED); }
    void update(double delta) { onUpdate(delta); }
    /// Empties the seats.
    virtual void clear();

    State state() const { return _state; }
    bool isGamePlaying() const { return _state == STATE_PLAYING; }
    bool isGameCancelled() const { return _state == STATE_CANCELLED; }
    bool allGamesOver() const;
    void enableBubbleSending(bool enable) { _bubbleSender.enable(enable); }

    /// The player's seat, or -1.
    int getPlayerIndex(int playerId) const;
    /// Destroys the seat's controller, and binds the new one, unless it is null, to the seat's board.
    void setController(int seat, std::unique_ptr<SimController> controller);
    SimController* getController(int seat) const { return _controllers.at(seat).get(); }
    /// These two ignore an id without a seat.
    void setControllerById(int playerId, std::unique_ptr<SimController> controller);
    SimController* getControllerById(int playerId) const;

    /// A controller whose AI searches within this match's budget.
    std::unique_ptr<SimController> makeAIController(double skill);
    zintar::tasks::TaskQueue& taskQueue() { return _taskQueue; }

protected:
    /// Installs the controllers and resets the boards; `syncComplete` follows, at once or later.
    virtual void onInit() {}
    /// `startGame` follows, at once or later.
    virtual void onReady() {}
    virtual void onUpdate(double /*delta*/) {}
    virtual void onPreSimUpdate(int /*soFarThisFrame*/) {}
    virtual void onSimUpdate(int /*soFarThisFrame*/) {}
    virtual void onOffTick() {}

    void syncComplete() { setState(STATE_READY_WAIT); }
    void startGame() { setState(STATE_PLAYING); }

    /// The two halves of one tick.
    void doPreSimUpdate(int soFarThisFrame);
    void doSimUpdate(int soFarThisFrame);
    /// A frame that has no tick.
    void doOffTick();

    int latency() const { return _latency; }
    int seatCount() const { return static_cast<int>(_players.size()); }
    const std::vector<Player*>& players() const { return _players; }
    BubbleSender& bubbleSender() { return _bubbleSender; }

private:
    void setState(State state);
    void checkEndOfRace();
    void endGamesAt(int tick);
    template <class Step>
    void forEachController(Step step);

    State _state = STATE_PRE_INIT;
    int _latency;
    SearchBudget _searchBudget;
    BubbleSender _bubbleSender;
    /// Before the controllers, whose searches leave it as they are destroyed.
    zintar::tasks::TaskQueue _taskQueue;
    std::vector<Player*> _players;
    std::vector<std::unique_ptr<SimController>> _controllers;
    /// When the boards that are still playing will end, once one has.
    std::optional<int> _endGameTick;
};

} // namespace models
