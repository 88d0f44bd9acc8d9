#pragma once

#include "simulation/input_events/InputEvent.h"

#include <optional>

namespace simulation {

/// The form in which input events cross the network and are stored in replays: a class index, the tick, the body.
struct InputEventSerializer {
    /// False for `EndGameEvent` and `IncomingBubblesEvent`.
    static bool hasClassIndex(const InputEvent& event);
    /// Writes nothing for an event without a class index.
    static void serialize(zintar::util::ByteBuffer& bytes, const InputEvent& event);
    /// Nothing for an unknown class index; throws when the bytes end early.
    static std::optional<InputEvent> deserialize(zintar::util::ByteBuffer& bytes);
};

} // namespace simulation
