#pragma once

#include "simulation/SimVector.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

// What a board reports of one tick. The events, and all that they point to, are valid only until that board's next
// `update` or `resetGame`.
namespace simulation {

struct Ability;
class Bubble;
struct BubbleType;
class LinePath;

using BubbleList = std::span<const Bubble* const>;

struct AbilityTriggeredEvent {
    const Ability* ability;
};

struct BubblesReceivedEvent {
    int sender;
    int sendSequence;
    /// In the order of the batch's types; fewer when there was no room.
    BubbleList bubbles;
};

struct BubblesSentEvent {
    int sender;
    /// Counts the sender's batches from 0.
    int sendSequence;
    /// -1 when the board has no target.
    int recipient;
    /// Where the batch starts on the sender's board; NaN when it has no source.
    double x;
    double y;
    /// Type codes; there may be none.
    std::span<const std::string> types;

    int getCount() const { return static_cast<int>(types.size()); }
};

/// The shot joined the grid. What it pops follows on the next tick.
struct CollisionEvent {
    const Bubble* bubble;
    /// Where its flight ended, from the centre of its cell.
    SimVector collisionOffset;
    SimVector dir;
    double speed;
};

struct DroppedEvent {
    BubbleList bubbles;
};

/// The centre of a round blast; `radius` is in cells.
struct ExplosionEvent {
    const Bubble* bubble;
    int row;
    int col;
    int radius;
};

struct FireQueuedEvent {
    int fireTick;
};

struct FiredEvent {
    const Bubble* bubble;
    SimVector dir;
    /// Valid for as long as the shot flies.
    const LinePath* path;
};

struct GameOverEvent {};

struct GameResetEvent {};

/// The centre of a blast along a row, which reaches `radius` cells to each side.
struct LineExplosionEvent {
    const Bubble* bubble;
    int row;
    int col;
    int radius;
};

struct PoppedEvent {
    BubbleList bubbles;
};

struct ReloadedEvent {
    /// Entering the next slot.
    const Bubble* newBubble;
    /// Moving into the cannon.
    const Bubble* loadedBubble;
};

struct ShiftedEvent {
    /// Those that scrolled off the top.
    BubbleList bubbles;
    /// Positive when the board moved down and new rows came in.
    int rowsChanged;
    int position;
    double distance;
    /// `position` as a fraction of the map's rows.
    double percentage;

    double getShiftDistance() const { return distance; }
};

struct TeleportedInEvent {
    const Bubble* bubble;
};

struct TeleportedOutEvent {
    const Bubble* bubble;
};

struct TypeChangedEvent {
    /// It has its new type already.
    const Bubble* bubble;
    const BubbleType* oldType;
};

using GameEvent =
    std::variant<AbilityTriggeredEvent, BubblesReceivedEvent, BubblesSentEvent, CollisionEvent, DroppedEvent,
                 ExplosionEvent, FireQueuedEvent, FiredEvent, GameOverEvent, GameResetEvent, LineExplosionEvent,
                 PoppedEvent, ReloadedEvent, ShiftedEvent, TeleportedInEvent, TeleportedOutEvent, TypeChangedEvent>;

/// The name of the event's class without "Event".
std::string_view kindName(const GameEvent& event);

} // namespace simulation
