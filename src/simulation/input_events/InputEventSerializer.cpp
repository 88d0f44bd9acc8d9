/*
 * Puts input events into their stored form and back by handing them to an ObjectSerializer for the
 * four kinds that travel.
 */
#include "simulation/input_events/InputEventSerializer.h"

#include "foundation/util/ObjectSerializer.h"

namespace simulation {

namespace {
using Serializer = zintar::util::ObjectSerializer<AimEvent, FireEvent, SwapEvent, CRCEvent>;
}

bool InputEventSerializer::hasClassIndex(const InputEvent& event) {
    // This names the excluded kinds, so a kind added to InputEvent answers true here and must then
    // be listed in Serializer too.
    return !std::holds_alternative<EndGameEvent>(event) && !std::holds_alternative<IncomingBubblesEvent>(event);
}

void InputEventSerializer::serialize(zintar::util::ByteBuffer& bytes, const InputEvent& event) {
    Serializer::serialize(bytes, event);
}

std::optional<InputEvent> InputEventSerializer::deserialize(zintar::util::ByteBuffer& bytes) {
    std::optional<Serializer::Object> object = Serializer::deserialize(bytes);
    if (!object) {
        return std::nullopt;
    }
    return std::visit([](auto& kind) { return InputEvent(std::move(kind)); }, *object);
}

} // namespace simulation
