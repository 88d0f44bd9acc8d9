#pragma once

#include "simulation/SimVector.h"
#include "simulation/grid/GridPos.h"

#include <optional>
#include <vector>

namespace simulation {

class Board;
class Bubble;
struct IncomingBubblesEvent;
struct SimContext;

/// One board's side of the traffic in bubbles between opponents.
class BubbleExchange {
public:
    static constexpr int NO_TARGET = -1;

    BubbleExchange(SimContext& context, Board& board, int simId);

    void reset();
    void beginTick() { _received.clear(); }

    void setTarget(int simId) { _targetId = simId; }
    /// Sends what the level makes of this tick's pops and drops, if there is a target.
    void sendForPopsAndDrops();
    void sendBubbles(int min, int max, std::optional<SimVector> source);

    /// Announces a batch; the cannon waits with its reload until it has been received.
    void queueReceiveBubbles() { ++_waitingBatches; }
    bool hasWaitingBatch() const { return _waitingBatches > 0; }
    bool receivedThisTick() const { return !_received.empty(); }
    /// Sticks as much of the batch as fits to random bubbles of the grid.
    void receiveBubbles(const IncomingBubblesEvent& batch);

private:
    void resetRandomPos();
    bool placeInOnePass(const IncomingBubblesEvent& batch);

    SimContext& _context;
    Board& _board;
    int _simId;
    int _targetId = NO_TARGET;
    int _sendSequence = 0;
    int _waitingBatches = 0;
    /// Every cell that a received bubble may take. Each batch shuffles it further.
    std::vector<GridPos> _randomPos;
    std::vector<Bubble*> _received;
};

} // namespace simulation
