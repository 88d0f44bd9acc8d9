/*
 * Carries one real shot from prediction to impact. `plan` or `adopt` fills `_prediction`, `launch`
 * takes the landing tick and cell from the event, and `update` then moves the bubble until it
 * lands and resolves the hit one tick later. Removals are marked in the bubbles' `collFlags` first
 * and carried out together by `applyCollisionFlags`. `_prediction` must stay untouched during the
 * flight, because the bubble's path points into it.
 */
#include "simulation/board/Shot.h"

#include "simulation/Cannon.h"
#include "simulation/board/AbilityRunner.h"
#include "simulation/board/Board.h"
#include "simulation/board/CollisionAnalysis.h"
#include "simulation/board/ShotTracer.h"
#include "simulation/board/SimContext.h"
#include "simulation/input_events/InputEvent.h"

namespace simulation {

namespace {
constexpr int EXPLOSION_DEPTH = 2;
}

void Shot::reset() {
    _prediction.output.clear();
    _bubble = nullptr;
    _lastFire = SimContext::LONG_AGO;
}

bool Shot::plan(FireEvent& fire, double angle, double speed) {
    predict(angle, speed);
    const PredictionOutput& flight = _prediction.output;
    if (!flight.outCell.valid()) {
        return false;
    }
    // Turns seconds of flight into a tick. With a `deltaTime` of 0.02 and a fire tick of 100, a
    // time of 0.5 gives tick 125. The tracer has stretched the path to whole ticks, so rounding
    // the end time only removes floating-point error.
    const auto tickAt = [&](double time) {
        return zintar::util::wrappingAdd(fire.tick, zintar::util::roundToInt(time / _context.config.deltaTime()));
    };
    // It leaves at the barrel's current angle, so there is no turning to wait for.
    fire.fireTick = fire.tick;
    fire.collideTick = tickAt(flight.path.endTime());
    fire.collideRow = flight.outCell.row;
    fire.collideCol = flight.outCell.col;
    fire.destroyed.clear();
    for (int i = 0; i < flight.destroyed; ++i) {
        // The cap keeps a bubble from being destroyed after the shot has landed.
        fire.addDestroyedBubble(flight.destroyedBubbles[i]->id,
                                std::min(fire.collideTick, tickAt(flight.destroyedTimes[i])));
    }
    return true;
}

bool Shot::adopt(const FireEvent& fire, double angle, double speed) {
    // `update` compares the collide tick for equality, so a landing before the fire tick would
    // never come.
    const bool timely = fire.tick > _context.currentTick && fire.tick == fire.fireTick && fire.tick <= fire.collideTick;
    const GridPos cell{fire.collideRow, fire.collideCol};
    if (!timely || !_board.grid().posInGrid(cell)) {
        return false;
    }
    const Bubble* occupant = _board.grid().at(cell);
    // A taken cell is acceptable only if the shot itself destroys the occupant on its way.
    if (occupant != nullptr &&
        std::ranges::find(fire.destroyed, occupant->id, &FireEvent::Destruction::bubbleId) == fire.destroyed.end()) {
        return false;
    }
    // Supplies the path to fly and the bubble aimed at; the landing tick and cell still come from
    // the event.
    predict(angle, speed);
    return true;
}

void Shot::launch(Bubble& bubble, const FireEvent& fire) {
    _bubble = &bubble;
    _bubble->setState(Bubble::STATE_FIRE);
    _lastFire = _context.currentTick;
    _collideTick = fire.collideTick;
    _collideCell = {fire.collideRow, fire.collideCol};
    _context.report.push(FiredEvent{_bubble, _prediction.input.dir, &_prediction.output.path});
}

void Shot::destroyBubble(int id) {
    Bubble* victim = _board.findInGrid(id);
    if (victim == nullptr) {
        return;
    }
    // One ability to a shot, however many spinners it flies through.
    if (victim->type->abilitySpinner && _abilities.lastTriggerTick() < _lastFire) {
        _abilities.triggerRandomAbility();
    }
    // The actions run while the victim is still in the grid, before it is popped.
    _abilities.triggerActions(victim->type->destroyedActions, victim->pos);
    victim->gameFlags |= Bubble::GF_DESTROYED;
    _board.popBubble(*victim);

    // The group that the shot is heading for stays up, so that there is something to land on.
    clearCollFlags(_board);
    flagUnconnectedDropped(_board, inFlight() ? target() : nullptr);
    applyCollisionFlags();
}

void Shot::update() {
    if (!inFlight()) {
        return;
    }
    _context.report.mark(ChangeMask::NON_GRID_BUBBLE);
    if (_bubble->inPlay) {
        doCollisionResults();
        return;
    }
    // The fire tick only attaches the path, and movement starts on the next. A shot fired at tick
    // 100 that collides at 125 moves 25 times, lands at 125 and has its results worked out at 126.
    if (_context.currentTick == _lastFire) {
        _bubble->path = &_prediction.output.path;
    } else {
        _bubble->update(_context.config.deltaTime());
    }
    if (_context.currentTick == _collideTick) {
        collide();
    }
}

void Shot::predict(double angle, double speed) {
    _prediction.input = {.dir = Cannon::getAimVector(angle), .speed = speed};
    predictPath(_prediction, _context.config, _board.grid());
    const Bubble* hit = _prediction.output.collisionBubble;
    // Kept as an id and looked up again when needed, since the bubble may leave the board during
    // the flight. It is -1 when the shot ends at the ceiling.
    _targetId = hit != nullptr ? hit->id : -1;
}

Bubble* Shot::target() const {
    return _board.findInGrid(_targetId);
}

void Shot::collide() {
    _context.report.mark(ChangeMask::GRID_CHANGED);
    // Only a dishonest peer's shot can find its cell taken.
    if (!_board.grid().isOpen(_collideCell)) {
        _board.dropBubble(*std::exchange(_bubble, nullptr));
        return;
    }
    // Must follow this tick's movement, so that the offset is measured from where the flight
    // ended.
    const SimVector offset = _bubble->pos - _board.grid().getPos(_collideCell);
    _context.report.push(CollisionEvent{_bubble, offset, _prediction.output.dir, _prediction.output.speed});
    _board.addBubbleToGrid(*_bubble, _collideCell);
}

void Shot::doCollisionResults() {
    // Clearing `_bubble` first ends the flight, so `inFlight` is already false while the actions
    // below run.
    Bubble& hitter = *std::exchange(_bubble, nullptr);
    Bubble* hittee = target();
    const Impact impact{.cell = hitter.gridPos, .hitter = hitter, .hittee = hittee, .explosionDepth = EXPLOSION_DEPTH};
    const CollisionResult result = calculateCollisionResults(impact, _context.config, _board);

    // The hitter acts as its new type, the hittee as its old one.
    changeBubbleType(hitter, result.newHitterType);
    if (hittee != nullptr) {
        _abilities.triggerActions(hittee->type->hitActions, hittee->pos);
        changeBubbleType(*hittee, result.newHitteeType);
    }
    _abilities.triggerActions(hitter.type->hitActions, hitter.pos);
    applyCollisionFlags();
}

void Shot::changeBubbleType(Bubble& bubble, const BubbleType* type) {
    if (type != nullptr) {
        // `std::exchange` installs the new type and hands the old one to the event. A null type
        // means no change.
        _context.report.push(TypeChangedEvent{&bubble, std::exchange(bubble.type, type)});
    }
}

void Shot::applyCollisionFlags() {
    for (Bubble* bubble : _board.bubbles()) {
        if (bubble->collFlags != 0) {
            removeFlagged(*bubble);
        }
    }
    // Once is enough, after all the removals.
    _board.fixChainSizes();
    _context.report.mark(ChangeMask::GRID_CHANGED);
}

void Shot::removeFlagged(Bubble& bubble) {
    // `flags & ~(flags - 1)` below isolates the lowest set bit: for binary 0110 it is 0110 & 1010
    // = 0010. That needs `flags` to be nonzero, which the caller checks. Taking the flags out also
    // keeps a later pass from removing the bubble again.
    const std::uint32_t flags = std::exchange(bubble.collFlags, 0);
    const int radius = bubble.type->explosionRadius;
    // The lowest bit decides, so a bubble that both matched and exploded simply pops.
    switch (flags & ~(flags - 1)) {
    case CF_DROPPED:
        _board.dropBubble(bubble);
        // A dropped bubble must not reach the pop at the end; every other case does.
        return;
    case CF_EXPLOSION_CENTER:
        _context.report.push(ExplosionEvent{&bubble, bubble.row(), bubble.col(), radius});
        [[fallthrough]];
    case CF_EXPLODED:
        bubble.gameFlags |= Bubble::GF_EXPLODED;
        break;
    case CF_LINE_EXPLOSION_CENTER:
        _context.report.push(LineExplosionEvent{&bubble, bubble.row(), bubble.col(), -radius});
        [[fallthrough]];
    case CF_LINE_EXPLODED:
        bubble.gameFlags |= Bubble::GF_LINE_EXPLODED;
        break;
    default:
        break;
    }
    _board.popBubble(bubble);
}

} // namespace simulation
