/*
 * Turns input events into bytes and back, and holds the aim code, the tick access and the log
 * line. Each serialize and its deserialize must list the same fields in the same order and widths,
 * because the bytes carry no field names. The class index in front of an event is added elsewhere;
 * here an event starts with its tick. Lists are written as a count and then their entries.
 */
#include "simulation/input_events/InputEvent.h"

#include "foundation/util/ByteBuffer.h"
#include "foundation/util/CRC32.h"
#include "foundation/util/Error.h"
#include "foundation/util/Numbers.h"
#include "simulation/Sim.h"

#include <fmt/core.h>

namespace simulation {

using zintar::util::ByteBuffer;

namespace {

// Encoding divides the range by one step more than decoding does. Peers depend on both, so they stay unequal.
constexpr int AIM_STEPS = 65536;
// The largest value that fits the 16 bits an aim code is sent in.
constexpr int MAX_AIM_CODE = 65535;

// The configuration holds degrees; the aim range runs from minus this angle to plus this angle, in
// radians.
double maxAngleOf(const SimConfig& config) {
    return zintar::util::toRadians(config.maxAimAngle);
}

/// A count is one byte and is read back signed.
void writeCount(ByteBuffer& bytes, std::size_t count) {
    // 127 is the limit: 128 would read back as -128, which readCount turns into an empty list, and
    // the entries would then be taken for the next fields.
    if (count > INT8_MAX) {
        throw zintar::util::Error(fmt::format("An input event cannot carry {} bubbles (at most {})", count, INT8_MAX));
    }
    bytes.write8(static_cast<int>(count));
}

// A negative count gives an empty list; passed on to resize, it would become a huge size.
std::size_t readCount(ByteBuffer& bytes) {
    return std::max<int>(0, bytes.readI8());
}

} // namespace

AimEvent::AimEvent(const Sim& sim, double angle) {
    const double maxAngle = maxAngleOf(sim.config());
    const double fromLeft = std::clamp(angle + maxAngle, 0.0, 2 * maxAngle);
    // With a maximum of 90 degrees, an angle of 0 lies 90 from the left and gives code 32768. The
    // far end gives 65536, one too many for 16 bits, so it is held to 65535.
    _intAngle = std::min(zintar::util::toInt(fromLeft / (2 * maxAngle / AIM_STEPS)), MAX_AIM_CODE);
}

double AimEvent::angle(const SimConfig& config) const {
    const double maxAngle = maxAngleOf(config);
    // Codes 0 and 65535 give the two ends of the range. Code 32768 gives not quite 0 but 1/65535
    // of the maximum angle, about 0.0014 degrees for 90.
    return _intAngle / (MAX_AIM_CODE / (2 * maxAngle)) - maxAngle;
}

void AimEvent::calculateCRC(zintar::util::CRC32& crc) const {
    // The integer code is summed, not the decoded angle, so rounding in the angle arithmetic
    // cannot make checksums differ.
    crc.crcInt(_intAngle, "aimAngle");
}

void AimEvent::serialize(ByteBuffer& bytes) const {
    bytes.write16(tick);
    bytes.write16(_intAngle);
}

bool AimEvent::deserialize(ByteBuffer& bytes) {
    tick = bytes.readU16();
    _intAngle = bytes.readU16();
    return true;
}

void FireEvent::serialize(ByteBuffer& bytes) const {
    bytes.write16(tick);
    bytes.write16(fireTick);
    bytes.write16(collideTick);
    // Row and column are read back signed, so the -1 of an unfilled outcome survives. The ticks
    // are read unsigned, so a -1 there does not.
    bytes.write8(collideRow);
    bytes.write8(collideCol);
    writeCount(bytes, destroyed.size());
    for (const Destruction& destruction : destroyed) {
        bytes.write32(destruction.bubbleId);
        bytes.write16(destruction.tick);
    }
}

bool FireEvent::deserialize(ByteBuffer& bytes) {
    tick = bytes.readU16();
    fireTick = bytes.readU16();
    collideTick = bytes.readU16();
    collideRow = bytes.readI8();
    collideCol = bytes.readI8();
    destroyed.resize(readCount(bytes));
    for (Destruction& destruction : destroyed) {
        destruction.bubbleId = bytes.readI32();
        destruction.tick = bytes.readU16();
    }
    return true;
}

void SwapEvent::serialize(ByteBuffer& bytes) const {
    bytes.write16(tick);
}

bool SwapEvent::deserialize(ByteBuffer& bytes) {
    tick = bytes.readU16();
    return true;
}

// Takes the checksum's value at this moment; later additions to crc do not reach the event.
CRCEvent::CRCEvent(const zintar::util::CRC32& crc) : crcVal(crc.getValue()) {}

void CRCEvent::serialize(ByteBuffer& bytes) const {
    bytes.write16(tick);
    bytes.write32(crcVal);
}

bool CRCEvent::deserialize(ByteBuffer& bytes) {
    tick = bytes.readU16();
    crcVal = bytes.readU32();
    return true;
}

void EndGameEvent::serialize(ByteBuffer& bytes) const {
    bytes.write16(tick);
    bytes.write16(endGameTick);
}

bool EndGameEvent::deserialize(ByteBuffer& bytes) {
    tick = bytes.readU16();
    endGameTick = bytes.readU16();
    return true;
}

void IncomingBubblesEvent::serialize(ByteBuffer& bytes) const {
    bytes.write16(tick);
    writeCount(bytes, types.size());
    for (const std::string& code : types) {
        bytes.writeString(code);
    }
    // Both are read back as signed 16-bit numbers, so they must lie within -32768 to 32767.
    bytes.write16(sender);
    bytes.write16(sendSequence);
}

bool IncomingBubblesEvent::deserialize(ByteBuffer& bytes) {
    tick = bytes.readU16();
    types.resize(readCount(bytes));
    for (std::string& code : types) {
        code = bytes.readString();
    }
    sender = bytes.readI16();
    sendSequence = bytes.readI16();
    return true;
}

int tickOf(const InputEvent& event) {
    // One lambda serves every kind because each derives from TickStamp; a new kind that does not
    // will fail to compile here and in stamp.
    return std::visit([](const TickStamp& stamped) { return stamped.tick; }, event);
}

void stamp(InputEvent& event, int tick) {
    std::visit([tick](TickStamp& stamped) { stamped.tick = tick; }, event);
}

std::string toString(const InputEvent& event, const SimConfig& config) {
    if (const auto* aim = std::get_if<AimEvent>(&event)) {
        return fmt::format("Aim{} {}", aim->code(), aim->angle(config));
    }
    if (const auto* fire = std::get_if<FireEvent>(&event)) {
        return fmt::format("Fire {} {} {} {}", fire->fireTick, fire->collideTick, fire->collideRow, fire->collideCol);
    }
    if (const auto* batch = std::get_if<IncomingBubblesEvent>(&event)) {
        return fmt::format("IncomingBubblesEvent n:{}", batch->types.size());
    }
    return std::holds_alternative<SwapEvent>(event) ? "Swap" : "InputEvent";
}

} // namespace simulation
