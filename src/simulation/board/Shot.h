#pragma once

#include "simulation/Prediction.h"

namespace simulation {

class AbilityRunner;
class Board;
struct BubbleType;
struct FireEvent;
struct SimContext;

/// The real shot, from the prediction made when its input is pushed, through its flight, to what it does on landing.
class Shot {
public:
    Shot(SimContext& context, Board& board, AbilityRunner& abilities)
        : _context(context), _board(board), _abilities(abilities) {}

    void reset();

    /// From the fire tick until the landing has been resolved.
    bool inFlight() const { return _bubble != nullptr; }
    const Bubble* bubble() const { return _bubble; }

    /// Works out a local shot and writes its ticks, cell and victims into the event. False when it has nowhere to land.
    bool plan(FireEvent& fire, double angle, double speed);
    /// Takes on a shot that a peer planned. False when following it would damage the board or never end.
    bool adopt(const FireEvent& fire, double angle, double speed);

    void launch(Bubble& bubble, const FireEvent& fire);
    /// Destroys a bubble that the shot flies through, and drops what hung from it.
    void destroyBubble(int id);
    /// Flies one tick, lands on the collide tick, and resolves the landing on the tick after.
    void update();

private:
    void predict(double angle, double speed);
    /// Null at the ceiling, and when the bubble aimed at has left the board meanwhile.
    Bubble* target() const;
    void collide();
    void doCollisionResults();
    void changeBubbleType(Bubble& bubble, const BubbleType* type);
    void applyCollisionFlags();
    void removeFlagged(Bubble& bubble);

    SimContext& _context;
    Board& _board;
    AbilityRunner& _abilities;
    Prediction _prediction;
    int _targetId = -1;
    Bubble* _bubble = nullptr;
    int _lastFire = 0;
    int _collideTick = 0;
    GridPos _collideCell = NO_CELL;
};

} // namespace simulation
