#pragma once

#include "simulation/Bubble.h"

#include <span>
#include <string_view>

namespace simulation {

class Board;
struct SimContext;

/// The cannon's two slots: deals bubbles into them, swaps them, and keeps the countdowns that delay a reload.
class CannonLoader {
public:
    CannonLoader(SimContext& context, Board& board) : _context(context), _board(board) {}

    /// Fills both slots at once.
    void reset();

    Bubble* loaded() const { return _loaded; }
    Bubble* next() const { return _next; }
    /// A bubble is at rest in the cannon.
    bool isLoaded() const { return _loaded != nullptr && _loaded->stateIs(Bubble::STATE_LOADED); }
    bool canSwap() const { return isLoaded() && nextIsAtRest(); }
    bool waitingToReload() const { return _shotCountdown > 0 || _shiftCountdown > 0 || _incomingCountdown > 0; }
    bool waitingForScroll() const { return _shiftCountdown > 0; }

    void holdForScroll(int rows);
    void holdForIncoming();

    /// Moves the bubbles that are on their way into a slot.
    void moveBubbles();
    /// Counts the delays down, then reloads unless one of them, or the caller through `held`, forbids it.
    void tryReload(bool held);
    void swapBubbles();
    /// Hands the loaded bubble over to be fired.
    Bubble& release();
    /// Replaces the bubbles in the slots by the first two types and deals the others before any random ones.
    /// The list must outlive the game, as the configuration's do.
    void queueBubbles(std::span<const BubbleType* const> types);
    void setLoadedType(std::string_view code);

private:
    bool nextIsAtRest() const { return _next != nullptr && _next->stateIs(Bubble::STATE_NEXT); }
    const BubbleType& randomType();
    Bubble& nextCannonBubble();
    void reload();
    void glide(Bubble& bubble, Bubble::State state, const BezierPath::ControlPoints& points, int ticks) const;
    void seatLoaded(Bubble& bubble);
    void seatNext(Bubble& bubble);
    Bubble& teleport(Bubble* leaving, const BubbleType& type, bool typeLocked);

    SimContext& _context;
    Board& _board;
    Bubble* _loaded = nullptr;
    Bubble* _next = nullptr;
    std::span<const BubbleType* const> _cannonQueue;
    int _shotCountdown = 0;
    int _shiftCountdown = 0;
    int _incomingCountdown = 0;
};

} // namespace simulation
