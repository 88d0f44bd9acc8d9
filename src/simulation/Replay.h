#pragma once

#include "simulation/input_events/InitData.h"
#include "simulation/input_events/InputEvent.h"

#include <span>
#include <vector>

namespace simulation {

/// A game's set-up and the inputs pushed into it. To play it again, reset a board from `initData` and push each event,
/// the frozen and then the pending ones, right before the update of the tick it is stamped for.
class Replay {
public:
    InitData initData;
    /// The last tick simulated.
    int endTick = 0;

    /// Every event handed out so far, in push order. They never change again.
    std::span<const InputEvent> frozenEvents() const { return std::span(_events).first(_frozenCount); }
    /// The pending events, recorded since the last `freeze`. Aims among them may still be merged or withdrawn.
    std::span<const InputEvent> inputEvents() const { return std::span(_events).subspan(_frozenCount); }
    void freeze() { _frozenCount = _events.size(); }
    void clear();

    /// Appends a pending event and answers its index among all events.
    std::size_t record(InputEvent event);
    /// Removes the event at an index unless it is frozen, and answers whether it did.
    bool withdraw(std::size_t index);
    /// Null when no aim is pending.
    AimEvent* newestPendingAim();

    /// Replaces the buffer's contents with the compressed record. Events without a class index are left out.
    void serialize(zintar::util::ByteBuffer& bytes) const;
    /// Throws for damaged bytes, and then leaves the replay as it was.
    void deserialize(const zintar::util::ByteBuffer& bytes);

private:
    std::vector<InputEvent> _events;
    std::size_t _frozenCount = 0;
};

} // namespace simulation
