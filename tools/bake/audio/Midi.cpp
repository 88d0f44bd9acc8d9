/*
 * Works out how long a MIDI file lasts by walking through its bytes without playing them.
 * midiSeconds cuts the file into chunks, ticksOf adds up the times between the events of one
 * track, and the longest track decides. Bytes is the cursor beneath both: a read takes from the
 * front, and throws if too little is left. The tempo found is carried from track to track.
 */
#include "bake/audio/Midi.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace bake {

namespace {

constexpr unsigned META = 0xFF;
constexpr unsigned META_TEMPO = 0x51;
constexpr unsigned SYSTEM = 0xF0;
constexpr unsigned PROGRAM_CHANGE = 0xC0;
constexpr unsigned CHANNEL_PRESSURE = 0xD0;
constexpr unsigned DEFAULT_QUARTER_MICROSECONDS = 500'000;

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : _rest(bytes) {}

    bool empty() const { return _rest.empty(); }

    Bytes take(std::size_t count) {
        if (count > _rest.size()) {
            throw std::runtime_error("the MIDI file is cut short");
        }
        // The cursor moves past the taken part, and the old view is cut down to just that part.
        return Bytes(std::exchange(_rest, _rest.substr(count)).substr(0, count));
    }

    unsigned bigEndian(std::size_t count) {
        unsigned value = 0;
        for (const unsigned char byte : take(count)._rest) {
            value = value << 8 | byte;
        }
        return value;
    }

    // Seven bits to a byte, the highest first, with the top bit set on all but the last: 0x83 0x60
    // is 3 * 128 + 96 = 480.
    unsigned variableLength() {
        for (unsigned value = 0;;) {
            const unsigned byte = bigEndian(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) {
                return value;
            }
        }
    }

    Bytes chunk() {
        take(4);
        return take(bigEndian(4));
    }

private:
    std::string_view _rest;
};

/// abc2midi writes every status byte, so running status is not handled.
unsigned ticksOf(Bytes track, std::optional<unsigned>& tempo) {
    unsigned ticks = 0;
    while (!track.empty()) {
        ticks += track.variableLength();
        const unsigned status = track.bigEndian(1);
        const unsigned kind = status & 0xF0;
        if (kind != SYSTEM) {
            track.take(kind == PROGRAM_CHANGE || kind == CHANNEL_PRESSURE ? 1 : 2);
            continue;
        }
        // The type byte is there only in a meta event, so it may be read only after the status has
        // matched; a system exclusive event goes straight on to its length.
        const bool isTempo = status == META && track.bigEndian(1) == META_TEMPO;
        Bytes data = track.take(track.variableLength());
        if (isTempo) {
            const unsigned found = data.bigEndian(3);
            // The first tempo is compared with itself and passes; a later one must be equal.
            if (std::exchange(tempo, found).value_or(found) != found) {
                throw std::runtime_error("a score keeps one tempo; start another score to change it");
            }
        }
    }
    return ticks;
}

} // namespace

double midiSeconds(std::string_view file) {
    Bytes bytes(file);
    Bytes header = bytes.chunk();
    header.take(4);
    const double ticksPerQuarter = header.bigEndian(2);
    std::optional<unsigned> tempo;
    unsigned ticks = 0;
    while (!bytes.empty()) {
        ticks = std::max(ticks, ticksOf(bytes.chunk(), tempo));
    }
    // With 480 ticks to a quarter, 1930 ticks are 4.02 quarters and count as 4, which last 2 s at
    // the default tempo.
    return std::round(ticks / ticksPerQuarter) * tempo.value_or(DEFAULT_QUARTER_MICROSECONDS) / 1e6;
}

} // namespace bake
