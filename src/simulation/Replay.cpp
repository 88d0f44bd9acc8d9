/*
 * Records a game's input events in one list, split by a count into a frozen front and a pending
 * rest, and turns the record into compressed bytes and back. The bytes hold the set-up, the end
 * tick, the frozen count and then the events, and both directions must keep that order.
 */
#include "simulation/Replay.h"

#include "foundation/util/ByteBuffer.h"
#include "foundation/util/Deflate.h"
#include "foundation/util/Error.h"
#include "simulation/input_events/InputEventSerializer.h"

#include <algorithm>

namespace simulation {

using zintar::util::ByteBuffer;

namespace {

InputEvent readEvent(ByteBuffer& bytes) {
    std::optional<InputEvent> event = InputEventSerializer::deserialize(bytes);
    if (!event) {
        throw zintar::util::Error("A replay holds an input event of an unknown kind");
    }
    return std::move(*event);
}

} // namespace

void Replay::clear() {
    initData = {};
    endTick = 0;
    _events.clear();
    _frozenCount = 0;
}

std::size_t Replay::record(InputEvent event) {
    _events.push_back(std::move(event));
    return _events.size() - 1;
}

bool Replay::withdraw(std::size_t index) {
    if (index < _frozenCount) {
        return false;
    }
    // Later events move down by one, so indexes that record gave out for them no longer fit.
    _events.erase(_events.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

// The pointer leads into the list, so use it before the next record or withdraw.
AimEvent* Replay::newestPendingAim() {
    for (std::size_t end = _events.size(); end > _frozenCount; --end) {
        if (auto* aim = std::get_if<AimEvent>(&_events[end - 1])) {
            return aim;
        }
    }
    return nullptr;
}

void Replay::serialize(ByteBuffer& bytes) const {
    ByteBuffer plain;
    initData.serialize(plain);
    plain.write32(endTick);
    // Counts only the events that get written: of 5 frozen ones with 1 lacking a class index, it
    // stores 4. Otherwise the reader would take a pending event for a frozen one.
    plain.write32(std::ranges::count_if(frozenEvents(), InputEventSerializer::hasClassIndex));
    for (const InputEvent& event : _events) {
        InputEventSerializer::serialize(plain, event);
    }
    bytes = zintar::util::deflateRaw(plain);
}

void Replay::deserialize(const ByteBuffer& bytes) {
    ByteBuffer plain = zintar::util::inflateRaw(bytes);
    Replay read;
    read.initData.deserialize(plain);
    read.endTick = plain.readI32();
    for (int frozen = plain.readI32(); frozen > 0; --frozen) {
        read.record(readEvent(plain));
    }
    read.freeze();
    // Pending events have no count of their own; they run to the end of the bytes.
    while (plain.remaining() > 0) {
        read.record(readEvent(plain));
    }
    *this = std::move(read);
}

} // namespace simulation
