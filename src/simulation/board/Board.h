#pragma once

#include "simulation/board/BubbleFactory.h"
#include "simulation/game_events/GameEvent.h"
#include "simulation/grid/Grid.h"

#include <optional>
#include <span>
#include <vector>

namespace simulation {

struct SimConfig;

/// The live bubbles of one `Sim` and the grid that most of them hang in. It knows which chain of one type each belongs
/// to, so that a match is a sum of chain sizes, and it keeps the bubbles that left until the tick has been read.
class Board {
public:
    explicit Board(const SimConfig& config);

    void reset();

    Grid& grid() { return _grid; }
    const Grid& grid() const { return _grid; }
    /// In creation order, which decides ties and the order of events.
    const std::vector<Bubble*>& bubbles() const { return _bubbles; }
    /// Null unless a bubble of that id hangs in the grid.
    Bubble* findInGrid(int id) const;

    /// The bubbles that left the grid during this tick.
    const std::vector<Bubble*>& popped() const { return _popped; }
    const std::vector<Bubble*>& dropped() const { return _dropped; }
    const std::vector<Bubble*>& shifted() const { return _shifted; }

    /// A live bubble that is nowhere yet.
    Bubble& createBubble(const BubbleType& type);
    Bubble& createInGrid(const BubbleType& type, GridPos cell);
    void addBubbleToGrid(Bubble& bubble, GridPos cell);

    /// Follow a batch of these with `fixChainSizes`.
    void popBubble(Bubble& bubble) { retire(bubble, Bubble::STATE_POPPED, _popped); }
    void dropBubble(Bubble& bubble) { retire(bubble, Bubble::STATE_DROPPED, _dropped); }
    void shiftBubble(Bubble& bubble) { retire(bubble, Bubble::STATE_SHIFTED, _shifted); }
    void teleportBubble(Bubble& bubble) { retire(bubble, Bubble::STATE_TELEPORTED, _teleported); }
    void fixChainSizes();

    /// Frees the bubbles that left during the previous tick.
    void rmPoppedBubbles();

    /// The collision analysis writes `collFlags` through this, so that the board knows which bubbles it has flagged.
    void setCollFlags(Bubble& bubble, std::uint32_t flags) {
        if (flags != 0 && !bubble.collListed) {
            bubble.collListed = true;
            _collFlagged.push_back(&bubble);
        }
        bubble.collFlags = flags;
    }
    /// Each bubble whose `collFlags` have been set since they were last cleared, once. No other bubble has any.
    std::span<Bubble* const> collFlagged() const { return _collFlagged; }
    /// Zeroes every bubble's `collFlags`.
    void clearCollFlags();

    /// Every bubble of the grid is joined to the top row through others. Worked out once for each state of the grid.
    bool allHanging();

    void clearVisited();
    /// Marks as visited `start` and every unvisited bubble that can be reached from it through bubbles that `admits`
    /// accepts. Answers them, in a list that the next flood overwrites.
    template <class Admits>
    std::span<Bubble* const> flood(Bubble& start, Admits admits) {
        start.visited = true;
        _flooded.assign(1, &start);
        for (std::size_t i = 0; i < _flooded.size(); ++i) {
            _grid.forEachNeighbour(_flooded[i]->gridPos, [&](Bubble& neighbour) {
                if (!neighbour.visited && admits(neighbour)) {
                    neighbour.visited = true;
                    _flooded.push_back(&neighbour);
                }
            });
        }
        return _flooded;
    }
    std::span<Bubble* const> flood(Bubble& start) {
        return flood(start, [](const Bubble&) { return true; });
    }

private:
    void mergeChains(const Bubble& added, const Bubble& neighbour);
    void retire(Bubble& bubble, Bubble::State state, std::vector<Bubble*>& list);
    void clearLeavers();

    Grid _grid;
    BubbleFactory _factory;
    std::vector<Bubble*> _bubbles;
    std::vector<Bubble*> _popped;
    std::vector<Bubble*> _dropped;
    std::vector<Bubble*> _shifted;
    std::vector<Bubble*> _teleported;
    std::vector<Bubble*> _flooded;
    std::vector<Bubble*> _collFlagged;
    /// The grid's `changeCount` when `_allHanging` was worked out.
    std::optional<std::uint64_t> _hangingChecked;
    bool _allHanging = false;
};

} // namespace simulation
