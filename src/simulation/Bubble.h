#pragma once

#include "simulation/SimVector.h"
#include "simulation/config/BubbleType.h"
#include "simulation/grid/GridPos.h"
#include "simulation/paths/BezierPath.h"

#include <cstdint>
#include <string_view>

namespace simulation {

/// One bubble of a board: in the grid, in a cannon slot, in flight, or leaving during this tick.
/// Records are pooled, so remember a bubble by its `id`: one that left the board is reused from the next tick on.
class Bubble {
public:
    enum State : std::uint8_t {
        STATE_NONE,       ///< Just made, or waiting in the pool.
        STATE_IDLE,       ///< In the grid.
        STATE_FIRE,       ///< In flight.
        STATE_POPPED,     ///< Left during this tick.
        STATE_DROPPED,    ///< Left during this tick.
        STATE_NEW,        ///< Gliding into the next slot.
        STATE_LOADING,    ///< Gliding from the next slot into the cannon.
        STATE_UNLOADING,  ///< Gliding from the cannon back to the next slot.
        STATE_LOADED,     ///< At rest in the cannon.
        STATE_NEXT,       ///< At rest in the next slot.
        STATE_SHIFTED,    ///< Scrolled off the top during this tick.
        STATE_TELEPORTED, ///< Taken out of a cannon slot by an ability during this tick.
    };

    /// Bits of `gameFlags`: how a popped bubble met its end.
    enum GameFlag : std::uint32_t { GF_DESTROYED = 1, GF_EXPLODED = 2, GF_LINE_EXPLODED = 4 };

    /// The same on every peer; -1 in the pool.
    int id = -1;
    const BubbleType* type = nullptr;
    /// An ability put it into a cannon slot.
    bool typeLocked = false;
    SimVector pos{-1, -1};
    GridPos gridPos = NO_CELL;
    /// It sits in the grid.
    bool inPlay = false;
    /// What it moves along, or null. The object lives as long as the `Sim` but is reused for later motions.
    Path* path = nullptr;
    std::uint32_t gameFlags = 0;

    /// The group of touching bubbles of its type that it belongs to.
    int chainId = -1;
    int chainSize = 0;

    /// Scratch of the collision analysis and of the board's flood fills; meaningless to anyone else. The analysis sets
    /// `collFlags` through `Board::setCollFlags`, which keeps `collListed`.
    std::uint32_t collFlags = 0;
    bool collListed = false;
    bool visited = false;

    Bubble() = default;
    Bubble(const Bubble&) = delete;
    Bubble& operator=(const Bubble&) = delete;

    void construct(int newId, const BubbleType& newType);
    void disposeLight();

    double x() const { return pos.x; }
    double y() const { return pos.y; }
    int row() const { return gridPos.row; }
    int col() const { return gridPos.col; }

    State state() const { return _state; }
    bool stateIs(State state) const { return _state == state; }
    std::string_view stateName() const;
    bool hasLeftBoard() const;

    /// Ends any motion.
    void setState(State state);
    /// Enters `STATE_NEW`, `STATE_LOADING` or `STATE_UNLOADING` at the start of `curve`, to rest in a slot at its end.
    void glide(State state, const BezierPath& curve);
    /// Moves one step along its path.
    void update(double delta);

private:
    State _state = STATE_NONE;
    BezierPath _curve;
};

} // namespace simulation
