#pragma once

#include "simulation/Bubble.h"
#include "simulation/Cannon.h"
#include "simulation/Prediction.h"
#include "simulation/Replay.h"
#include "simulation/board/AbilityRunner.h"
#include "simulation/board/Board.h"
#include "simulation/board/BubbleExchange.h"
#include "simulation/board/CannonLoader.h"
#include "simulation/board/Checksums.h"
#include "simulation/board/InputQueue.h"
#include "simulation/board/Predictor.h"
#include "simulation/board/Scroller.h"
#include "simulation/board/Shot.h"
#include "simulation/board/SimContext.h"
#include "simulation/config/SimConfig.h"
#include "simulation/game_events/GameEvent.h"
#include "simulation/grid/Grid.h"
#include "simulation/input_events/InputEvent.h"

namespace simulation {

/// One player's board, advanced one fixed tick at a time. Its state is a function of its configuration, its `InitData`
/// and the stamped input events pushed into it, and of nothing else, so every peer can run its own copy.
/// Read `gameEvents` and `changedMask` right after `update`: the next one replaces them.
class Sim : public ChangeMask {
public:
    using enum Bubble::GameFlag;

    /// It must be reset before its first `update`.
    Sim(const SimConfig& config, int id);
    Sim(const Sim&) = delete;
    Sim& operator=(const Sim&) = delete;

    /// Starts a new game. Throws, having changed nothing, for a level that the configuration lacks.
    void resetGame(InitData initData);
    /// Simulates one tick; does nothing once the game is over.
    void update();
    /// Queues an input, or answers false to refuse it: any local one once the time is up, a local fire or swap that the
    /// cannon is not ready for, or a peer's fire that no honest board could have made.
    bool pushInputEvent(InputEvent event);

    // The game.

    /// The player's id.
    int id() const { return _id; }
    /// The seat in a network match, or -1.
    int networkIndex() const { return _networkIndex; }
    void setNetworkIndex(int index) { _networkIndex = index; }
    const SimConfig& config() const { return _context.config; }
    const InitData& initData() const { return _replay.initData; }
    /// The last tick simulated; -1 after a reset.
    int currentTick() const { return _context.currentTick; }
    int nextTick() const { return currentTick() + 1; }
    bool gameOver() const { return _gameOver; }
    void setGameOver();
    /// Seconds, never below 0; -1 when the game has no limit.
    double timeLeft() const;
    /// Moves the limit, which is kept in whole seconds from the start of the game.
    void setTimeLeft(double seconds);

    // The last tick.

    /// Bits of `ChangeMask`.
    int changedMask() const { return _context.report.changedMask(); }
    const std::vector<GameEvent>& gameEvents() const { return _context.report.events(); }

    // The board.

    const Grid& grid() const { return _board.grid(); }
    /// Every live bubble in creation order, including those that left during the last tick.
    BubbleList bubbles() const { return _board.bubbles(); }
    /// Map rows brought in so far, minus one.
    int position() const { return _scroller.position(); }
    int totalRows() const { return _scroller.totalRows(); }
    /// Ranks the boards of a race; higher is better.
    int heightScore() const { return position() - grid().getMaxOccupiedRow(); }

    // The cannon.

    const Cannon& cannon() const { return _cannon; }
    double getCannonPosition() const { return _cannon.position(); }
    double getCannonTarget() const { return _cannon.target(); }
    /// Null from a shot until the reload.
    const Bubble* loadedBubble() const { return _loader.loaded(); }
    const Bubble* nextBubble() const { return _loader.next(); }
    /// Null unless a shot is on its way or has landed and waits to be resolved.
    const Bubble* firingBubble() const { return _shot.bubble(); }
    /// A bubble rests in the cannon and may leave. This looks neither at the barrel's turning nor at queued inputs.
    bool readyToFire() const { return _loader.isLoaded() && !_shot.inFlight() && !waitingToReload(); }
    bool waitingToReload() const { return _loader.waitingToReload(); }
    /// A local `FireEvent` would be refused.
    bool firingProhibited() const;
    bool canSwapBubbles() const { return _loader.canSwap() && !_shot.inFlight(); }
    /// A debugging aid; peers do not follow it.
    void setLoadedBubbleType(std::string_view code) { _loader.setLoadedType(code); }

    // The input queue.

    /// True from the push of a fire until its bubble joins the grid.
    bool fireQueued() const { return _inputs.holds<FireEvent>(); }
    bool hasSwapEvent() const { return _inputs.holds<SwapEvent>(); }
    bool hasIncomingBubblesEvent() const { return _inputs.holds<IncomingBubblesEvent>(); }

    // Aim lines. Each is refreshed in place by its call, and only when the direction or the board has changed.

    /// For the barrel's current angle.
    const Prediction& getCannonPositionPrediction() const;
    /// For the angle that the barrel is turning to.
    const Prediction& getTargetPrediction() const;
    /// For the latest aim, even while the cannon is locked.
    const Prediction& getAimPrediction() const;

    // Trial shots.

    bool aiPredictionProhibited() const { return _shot.inFlight() || loadedBubble() == nullptr || fireQueued(); }
    /// The flight of a shot at an angle, overwritten by the next call; null while prohibited.
    const Prediction* doAIPrediction(double angle);
    /// These add to the latest trial shot what it would pop and drop.
    void doAILoadedBubbleResultPrediction() { _predictor.predictTrialResult(_loader.loaded()); }
    void doAINextBubbleResultPrediction() { _predictor.predictTrialResult(_loader.next()); }

    // Opponents and abilities.

    void setBubbleSendTarget(int simId, int /*networkIndex*/ = -1) { _exchange.setTarget(simId); }
    void clearBubbleSendTarget() { _exchange.setTarget(BubbleExchange::NO_TARGET); }
    /// One for each id of `initData`, null where the configuration has no such ability.
    const std::vector<const Ability*>& abilities() const { return _abilities.abilities(); }
    const std::vector<AbilityAction>& activeActions() const { return _abilities.activeActions(); }
    /// The next ability won is this one, in place of a random one.
    void forceNextAbility(int abilityId) { _abilities.forceNext(abilityId); }

    // Keeping peers in step.

    Replay& replay() { return _replay; }
    const Replay& replay() const { return _replay; }
    const zintar::util::Random& gameRandom() const { return _context.random; }
    const zintar::util::Random& personalRandom() const { return _context.personalRandom; }
    std::uint32_t getCurrentCRC() const { return _checksums.current(); }
    const zintar::util::CRC32& pushCRC() { return _checksums.push(); }
    /// Throws for a tick that the backlog does not cover.
    const zintar::util::CRC32& getCRCFor(int crcTick) const { return _checksums.forTick(crcTick, currentTick()); }
    /// The tick of the first mismatch, or -1.
    int crcFailedTick() const { return _checksums.failedTick(); }
    void setCRCFailed() { _checksums.setFailed(currentTick()); }

private:
    bool admit(InputEvent& event, bool fromPeer);
    bool admitFire(FireEvent& fire, bool fromPeer);

    void processInputEvents();
    /// Each answers whether its event is finished.
    bool execute(const AimEvent& aim, bool firstTime);
    bool execute(const FireEvent& fire, bool firstTime);
    bool execute(const SwapEvent& swap, bool firstTime);
    bool execute(const CRCEvent& check, bool firstTime);
    bool execute(const EndGameEvent& end, bool firstTime);
    bool execute(const IncomingBubblesEvent& batch, bool firstTime);

    void moveCannonAndBubbles();
    void reportPopsAndDrops();
    bool timeIsUp() const;
    bool isCleared() const { return _scroller.mapIsEmpty() && grid().bubbleCount() == 0; }

    int _id;
    int _networkIndex = -1;
    int _timeLimit = -1;
    bool _gameOver = false;

    SimContext _context;
    Replay _replay;
    Checksums _checksums;
    Cannon _cannon;
    InputQueue _inputs;
    Board _board;
    CannonLoader _loader;
    Scroller _scroller;
    BubbleExchange _exchange;
    AbilityRunner _abilities;
    Shot _shot;
    /// A cache, refreshed when a view asks.
    mutable Predictor _predictor;
};

} // namespace simulation
