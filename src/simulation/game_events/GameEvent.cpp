/*
 * Uses the variant's index to look up the name, so the table must follow the order of the
 * alternatives in `GameEvent`.
 */
#include "simulation/game_events/GameEvent.h"

namespace simulation {

std::string_view kindName(const GameEvent& event) {
    static constexpr std::string_view NAMES[] = {
        "AbilityTriggered", "BubblesReceived", "BubblesSent",  "Collision",     "Dropped",       "Explosion",
        "FireQueued",       "Fired",           "GameOver",     "GameReset",     "LineExplosion", "Popped",
        "Reloaded",         "Shifted",         "TeleportedIn", "TeleportedOut", "TypeChanged"};
    // Stops the build when a name is missing or extra, but cannot notice two that are swapped.
    static_assert(std::size(NAMES) == std::variant_size_v<GameEvent>);
    return NAMES[event.index()];
}

} // namespace simulation
