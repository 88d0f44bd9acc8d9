#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zintar::util {
class ByteBuffer;
class CRC32;
} // namespace zintar::util

// The only ways to change a board: `sim.pushInputEvent(FireEvent())`. Ticks are 16 bits wide in the byte forms.
namespace simulation {

class Sim;
struct SimConfig;

/// What all input events share.
struct TickStamp {
    static constexpr int UNSTAMPED = -1;

    /// When the event first runs. A board stamps a local event with its next tick; a peer's arrives stamped.
    int tick = UNSTAMPED;

    bool operator==(const TickStamp&) const = default;
};

/// Turns the barrel. Only a 16-bit code of the angle is kept, so that the shooter aims exactly as its peers do.
class AimEvent : public TickStamp {
public:
    AimEvent() = default;
    /// Radians, held to the board's range.
    AimEvent(const Sim& sim, double angle);

    int code() const { return _intAngle; }
    /// The angle that the code stands for on boards of this configuration, up to one step off the one asked for.
    double angle(const SimConfig& config) const;
    /// Takes the other's angle and keeps its own tick.
    void copy(const AimEvent& other) { _intAngle = other._intAngle; }

    void calculateCRC(zintar::util::CRC32& crc) const;
    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
    bool operator==(const AimEvent&) const = default;

private:
    int _intAngle = 0;
};

/// Fires the loaded bubble. It is pushed empty; the shooter's board fills in the outcome, which its peers then follow.
struct FireEvent : TickStamp {
    /// A bubble that the shot flies through.
    struct Destruction {
        int bubbleId;
        int tick;

        bool operator==(const Destruction&) const = default;
    };

    int fireTick = -1;
    int collideTick = -1;
    int collideRow = -1;
    int collideCol = -1;
    std::vector<Destruction> destroyed;

    void addDestroyedBubble(int bubbleId, int destroyTick) { destroyed.push_back({bubbleId, destroyTick}); }

    /// Throws for more destroyed bubbles than the count byte holds.
    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
    bool operator==(const FireEvent&) const = default;
};

/// Exchanges the loaded and the next bubble, as soon as both are at rest.
struct SwapEvent : TickStamp {
    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
    bool operator==(const SwapEvent&) const = default;
};

/// A peer's checksum of the board, to compare with our own.
struct CRCEvent : TickStamp {
    std::uint32_t crcVal = 0;

    CRCEvent() = default;
    explicit CRCEvent(const zintar::util::CRC32& crc);

    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
    bool operator==(const CRCEvent&) const = default;
};

/// Ends the game on a given tick. It is never sent: every peer makes its own.
struct EndGameEvent : TickStamp {
    int endGameTick = 0;

    EndGameEvent() = default;
    explicit EndGameEvent(int endTick) : endGameTick(endTick) {}

    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
    bool operator==(const EndGameEvent&) const = default;
};

/// A batch from an opponent, which lands before the next reload. It is never sent: every peer makes its own.
struct IncomingBubblesEvent : TickStamp {
    /// Type codes.
    std::vector<std::string> types;
    int sender = 0;
    int sendSequence = 0;

    IncomingBubblesEvent() = default;
    IncomingBubblesEvent(std::vector<std::string> codes, int senderId, int sequence)
        : types(std::move(codes)), sender(senderId), sendSequence(sequence) {}

    /// Throws for more types than the count byte holds.
    void serialize(zintar::util::ByteBuffer& bytes) const;
    bool deserialize(zintar::util::ByteBuffer& bytes);
    bool operator==(const IncomingBubblesEvent&) const = default;
};

using InputEvent = std::variant<AimEvent, FireEvent, SwapEvent, CRCEvent, EndGameEvent, IncomingBubblesEvent>;

int tickOf(const InputEvent& event);
void stamp(InputEvent& event, int tick);
/// A line for logs.
std::string toString(const InputEvent& event, const SimConfig& config);

} // namespace simulation
