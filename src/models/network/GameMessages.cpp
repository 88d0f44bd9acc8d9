/*
 * Packs the messages of a network race into bytes and reads them back. Fields carry no tags, so
 * each pair of methods must handle the same fields in the same order and widths. Messages built on
 * SimMessage start with its network index, and their readers give up when that part fails. A false
 * result means the message is refused, and its fields may already be partly overwritten.
 */
#include "models/network/GameMessages.h"

#include "foundation/util/Error.h"
#include "simulation/input_events/InputEventSerializer.h"

namespace models {

using simulation::InputEvent;
using simulation::InputEventSerializer;
using zintar::util::ByteBuffer;

void SimMessage::serialize(ByteBuffer& bytes) const {
    bytes.write8(networkIndex);
}

bool SimMessage::deserialize(ByteBuffer& bytes) {
    networkIndex = bytes.readU8();
    return true;
}

void GameJoinRequest::serialize(ByteBuffer& bytes) const {
    bytes.write8(nPlayers);
}

bool GameJoinRequest::deserialize(ByteBuffer& bytes) {
    nPlayers = bytes.readU8();
    return true;
}

void InitDataMessage::serialize(ByteBuffer& bytes) const {
    SimMessage::serialize(bytes);
    bytes.writeString(buildId);
    initData.serialize(bytes);
    // The look has no end mark, so its length goes ahead of it in 16 bits.
    bytes.write16(static_cast<std::int64_t>(loadout.size()));
    bytes.writeBytes(loadout);
    bytes.writeString(name);
}

bool InitDataMessage::deserialize(ByteBuffer& bytes) {
    if (!SimMessage::deserialize(bytes)) {
        return false;
    }
    buildId = bytes.readString();
    if (!initData.deserialize(bytes)) {
        return false;
    }
    const std::span<const std::uint8_t> look = bytes.readBytes(bytes.readU16());
    // Copies the bytes out, since the span only refers to them and the message has to own its
    // look.
    loadout.assign(look.begin(), look.end());
    name = bytes.readString();
    return true;
}

void GameSetupMessage::serialize(ByteBuffer& bytes) const {
    bytes.write32(seed);
    bytes.write8(myIndex);
    bytes.write8(controlMask);
    bytes.writeString(name_tmp);
}

bool GameSetupMessage::deserialize(ByteBuffer& bytes) {
    // Read as signed, so a negative seed comes back unchanged.
    seed = bytes.readI32();
    myIndex = bytes.readU8();
    controlMask = bytes.readU8();
    name_tmp = bytes.readString();
    return true;
}

void TickMessage::pushInputEvent(const InputEvent& event) {
    // An event without a class index is dropped silently and never reaches the peers.
    if (InputEventSerializer::hasClassIndex(event)) {
        _events.push_back(event);
    }
}

void TickMessage::getEvents(std::vector<InputEvent>& list) const {
    // Appends to the list, so events already gathered there stay in front.
    list.insert(list.end(), _events.begin(), _events.end());
}

void TickMessage::serialize(ByteBuffer& bytes) const {
    // Events are packed apart first, because their total length has to precede them. It also means
    // that the size check throws before anything is written to the caller's buffer.
    ByteBuffer events;
    for (const InputEvent& event : _events) {
        InputEventSerializer::serialize(events, event);
    }
    if (events.size() > UINT16_MAX) {
        throw zintar::util::Error("Message is too large!");
    }
    SimMessage::serialize(bytes);
    bytes.write16(tick);
    bytes.write16(static_cast<std::int64_t>(events.size()));
    bytes.writeBytes(events.bytes());
}

bool TickMessage::deserialize(ByteBuffer& bytes) {
    // A message object may be used again, and events of an earlier frame must not run twice.
    _events.clear();
    if (!SimMessage::deserialize(bytes)) {
        return false;
    }
    tick = bytes.readU16();
    // Decoded here rather than when the tick runs, so that a damaged list is refused with the frame that brought it.
    ByteBuffer events(bytes.readBytes(bytes.readU16()));
    try {
        while (events.remaining() > 0) {
            std::optional<InputEvent> event = InputEventSerializer::deserialize(events);
            if (!event) {
                return false;
            }
            _events.push_back(std::move(*event));
        }
    } catch (const zintar::util::Error&) {
        // A throw while decoding becomes the same refusal as an unknown event.
        return false;
    }
    return true;
}

void CRCFailedMessage::serialize(ByteBuffer& bytes) const {
    SimMessage::serialize(bytes);
    bytes.write8(failedNetworkIndex);
    bytes.write16(tick);
    crc.serialize(bytes);
}

bool CRCFailedMessage::deserialize(ByteBuffer& bytes) {
    if (!SimMessage::deserialize(bytes)) {
        return false;
    }
    failedNetworkIndex = bytes.readU8();
    tick = bytes.readU16();
    // Starts from a fresh checksum, so nothing from an earlier use of the message remains.
    crc = zintar::util::CRC32();
    return crc.deserialize(bytes);
}

} // namespace models
