/*
 * Drives one player's board through its ticks by handing each step to a part that works on the
 * same context and board. `pushInputEvent` screens and queues inputs; `update` then runs them,
 * moves the cannon and bubbles, reports what left the grid, scrolls, reloads and runs ability
 * actions, in that order. Each kind of event has an `execute` overload, whose answer decides
 * whether the event is finished or is tried again on a later tick.
 */
#include "simulation/Sim.h"

#include "foundation/util/Error.h"
#include "foundation/util/Numbers.h"

namespace simulation {

Sim::Sim(const SimConfig& config, int id)
    : _id(id),
      _context(config),
      _checksums(config),
      _cannon(config.turnSpeed),
      _inputs(config, _cannon, _replay),
      _board(config),
      _loader(_context, _board),
      _scroller(_context, _board),
      _exchange(_context, _board, id),
      _abilities(_context, _loader, _exchange),
      _shot(_context, _board, _abilities),
      _predictor(config, _board) {}

void Sim::resetGame(InitData initData) {
    auto level = config().levels.getLevel(initData.level);
    if (!level) {
        throw zintar::util::Error("Invalid level: " + std::to_string(initData.level));
    }
    _timeLimit = level->timeLimit;
    _gameOver = false;
    _context.level = std::move(level);
    // `update` increments before it works, so the first simulated tick is 0.
    _context.currentTick = -1;
    _context.random.srand(initData.seed);
    _context.personalRandom.srand(initData.personalSeed);
    _context.report.clearEvents();
    _abilities.reset(initData.abilities);
    _replay.clear();
    // Moved from only now, because the level, the seeds and the abilities are read from it above.
    _replay.initData = std::move(initData);

    _checksums.reset();
    _inputs.clear();
    _predictor.reset();
    _shot.reset();
    _exchange.reset();
    _cannon.reset();
    _board.reset();
    // The map draws from the game generator before the cannon does.
    _scroller.reset();
    _loader.reset();
    _context.report.push(GameResetEvent{}, GRID_CHANGED | GAME_STATE);
}

void Sim::update() {
    if (_gameOver) {
        return;
    }
    _replay.endTick = ++_context.currentTick;
    _context.report.clearMask();
    _context.report.clearEvents();
    // Has to precede this tick's inputs and shot, which fill the same lists of leavers anew.
    _board.rmPoppedBubbles();
    _exchange.beginTick();

    // Inputs go first, so a bubble launched on this tick also gets its first `_shot.update` on it.
    processInputEvents();
    moveCannonAndBubbles();
    reportPopsAndDrops();
    _exchange.sendForPopsAndDrops();
    if (const int rows = _shot.inFlight() ? 0 : _scroller.reshuffleRows(); rows > 0) {
        _loader.holdForScroll(rows);
    }
    _loader.tryReload(_shot.inFlight() || _exchange.hasWaitingBatch());
    _abilities.updateActions();
    // Follows the steps that can change the grid, so that the mask covers the whole tick.
    _predictor.invalidate(changedMask());

    // A shot in flight is resolved first, even past the time limit. An `EndGameEvent` may have
    // ended the game earlier in this tick, and `_gameOver` then prevents a second `GameOverEvent`.
    if (!_shot.inFlight() && !_gameOver && (timeIsUp() || isCleared())) {
        setGameOver();
    }
}

bool Sim::pushInputEvent(InputEvent event) {
    const bool fromPeer = tickOf(event) != TickStamp::UNSTAMPED;
    if (!fromPeer) {
        if (timeIsUp()) {
            return false;
        }
        // The next tick is the earliest one not yet simulated. The stamp comes before `admit`,
        // because a fire is planned there.
        stamp(event, nextTick());
    }
    if (!admit(event, fromPeer)) {
        return false;
    }
    _inputs.push(std::move(event));
    return true;
}

void Sim::setGameOver() {
    _gameOver = true;
    _context.report.push(GameOverEvent{}, GAME_STATE);
}

double Sim::timeLeft() const {
    if (_timeLimit < 0) {
        return -1;
    }
    // With a rate of 50, a limit of 60 and tick 500, this is (3000 - 500) / 50 = 50 seconds.
    return std::max(0.0, (config().rate * _timeLimit - currentTick()) / config().rate);
}

void Sim::setTimeLeft(double seconds) {
    // The limit counts from the start, so the time already played is added: at tick 500 and a rate
    // of 50, 20 seconds left make a limit of 30. A negative limit means none.
    _timeLimit = zintar::util::toInt(currentTick() / config().rate + seconds);
}

bool Sim::firingProhibited() const {
    // Where the lock can be cancelled, a queued fire is no obstacle: the newer one replaces it in
    // `processInputEvents`.
    return !readyToFire() || hasSwapEvent() || (!config().canCancelLock && fireQueued());
}

const Prediction& Sim::getCannonPositionPrediction() const {
    return _predictor.aimLine(Predictor::PREDICTION_CANNON_AIM, _cannon.position());
}

const Prediction& Sim::getTargetPrediction() const {
    return _predictor.aimLine(Predictor::PREDICTION_CANNON_TARGET, _cannon.target());
}

const Prediction& Sim::getAimPrediction() const {
    return _predictor.aimLine(Predictor::PREDICTION_INPUT_AIM, _cannon.nextTarget());
}

const Prediction* Sim::doAIPrediction(double angle) {
    return aiPredictionProhibited() ? nullptr : &_predictor.predictTrial(angle);
}

bool Sim::admit(InputEvent& event, bool fromPeer) {
    if (auto* fire = std::get_if<FireEvent>(&event)) {
        return admitFire(*fire, fromPeer);
    }
    if (std::holds_alternative<SwapEvent>(event) && !fromPeer) {
        // A peer's swap skips this test and, like a local one, meets `canSwapBubbles` when it is
        // executed.
        return !fireQueued() && _loader.isLoaded();
    }
    return true;
}

bool Sim::admitFire(FireEvent& fire, bool fromPeer) {
    if (fromPeer) {
        // The null test must stay ahead of `adopt`, whose arguments dereference the loaded bubble.
        return loadedBubble() != nullptr && !_shot.inFlight() &&
               _shot.adopt(fire, _cannon.position(), loadedBubble()->type->speed);
    }
    return !firingProhibited() && _shot.plan(fire, _cannon.position(), loadedBubble()->type->speed);
}

void Sim::processInputEvents() {
    if (_inputs.cancelOlderFires()) {
        // A cancelled fire will not reach its `fireTick`, where the cannon would have been
        // unlocked.
        _cannon.unlock();
    }
    _inputs.process(currentTick(), [this](const InputEvent& event, bool firstTime) {
        return std::visit([this, firstTime](const auto& kind) { return execute(kind, firstTime); }, event);
    });
}

bool Sim::execute(const AimEvent& aim, bool /*firstTime*/) {
    _cannon.setTarget(aim.angle(config()));
    return true;
}

// A fire stays queued over several ticks. With `tick` 100, `fireTick` 104 and `collideTick` 130,
// it locks the cannon at 100, launches at 104 and is finished at 130, destroying bubbles on their
// own ticks along the way. The tests are for equality, so a skipped tick would lose its step.
bool Sim::execute(const FireEvent& fire, bool /*firstTime*/) {
    for (const FireEvent::Destruction& destruction : fire.destroyed) {
        if (destruction.tick == currentTick()) {
            _shot.destroyBubble(destruction.bubbleId);
        }
    }
    if (currentTick() == fire.tick) {
        _context.report.push(FireQueuedEvent{fire.fireTick});
        _cannon.lock();
    }
    // Not an `else`: when both ticks are equal, the cannon is locked and unlocked within one call.
    if (currentTick() == fire.fireTick) {
        _shot.launch(_loader.release(), fire);
        _cannon.unlock();
    }
    return currentTick() == fire.collideTick;
}

bool Sim::execute(const SwapEvent& /*swap*/, bool /*firstTime*/) {
    // An unfinished swap waits in the queue, and `firingProhibited` holds for as long as it does.
    if (!canSwapBubbles()) {
        return false;
    }
    _loader.swapBubbles();
    return true;
}

bool Sim::execute(const CRCEvent& check, bool /*firstTime*/) {
    if (check.crcVal != getCurrentCRC()) {
        setCRCFailed();
    }
    return true;
}

bool Sim::execute(const EndGameEvent& end, bool /*firstTime*/) {
    if (currentTick() != end.endGameTick || _gameOver) {
        return false;
    }
    setGameOver();
    return true;
}

bool Sim::execute(const IncomingBubblesEvent& batch, bool firstTime) {
    if (firstTime) {
        // Counted once on arrival, even if the batch cannot be placed yet, so that `update` can
        // take it into account when reloading.
        _exchange.queueReceiveBubbles();
    }
    // Between a shot's resolution and the reload, nobody is aiming at the cells that the batch may take.
    const bool betweenShots = !_shot.inFlight() && loadedBubble() == nullptr;
    if (!betweenShots || _loader.waitingForScroll() || _exchange.receivedThisTick()) {
        return false;
    }
    _exchange.receiveBubbles(batch);
    _loader.holdForIncoming();
    return true;
}

void Sim::moveCannonAndBubbles() {
    if (_cannon.update(config().deltaTime())) {
        _context.report.mark(CANNON_MOVED);
    }
    _loader.moveBubbles();
    _shot.update();
}

void Sim::reportPopsAndDrops() {
    if (!_board.popped().empty()) {
        _context.report.push(PoppedEvent{_board.popped()});
    }
    if (!_board.dropped().empty()) {
        _context.report.push(DroppedEvent{_board.dropped()});
    }
}

bool Sim::timeIsUp() const {
    // With a rate of 50 and a limit of 60, true from tick 3000 on.
    return _timeLimit >= 0 && currentTick() >= config().rate * _timeLimit;
}

} // namespace simulation
