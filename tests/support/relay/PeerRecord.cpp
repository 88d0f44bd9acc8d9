/*
 * Boils a board down to one number per tick and carries a peer's numbers between processes in a
 * small text file. `boardDigest` feeds the board's values into a running hash in a fixed order, so
 * two digests can be compared only if both were made by the same sequence of `add` calls. `write`
 * and `read` share a line format, a key word followed by its values, and have to change together.
 */
#include "support/relay/PeerRecord.h"

#include "simulation/Sim.h"

#include <bit>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {
namespace {

/// FNV-1a, over the bytes of each value.
class Digest {
public:
    template <class T>
    void add(T value) {
        // Takes the value's bytes as they lie in memory, so the type's width counts, and
        // floating-point values must agree to the last bit.
        const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
        for (const std::uint8_t byte : bytes) {
            _value = (_value ^ byte) * 0x100000001b3ULL;
        }
    }

    void add(const std::string& text) {
        for (const char c : text) {
            add(c);
        }
        // The end mark keeps neighbouring texts apart: "ab", "c" and "a", "bc" would otherwise
        // hash alike.
        add('\0');
    }

    std::uint64_t value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325ULL;
};

} // namespace

std::uint64_t boardDigest(const simulation::Sim& board) {
    Digest digest;
    digest.add(board.currentTick());
    digest.add(board.gameOver());
    digest.add(board.position());
    digest.add(board.totalRows());
    digest.add(board.heightScore());
    digest.add(board.getCannonPosition());
    digest.add(board.getCannonTarget());
    digest.add(board.gameRandom().seed());
    digest.add(board.gameRandom().count());
    digest.add(board.personalRandom().seed());
    digest.add(board.personalRandom().count());
    // The order of the bubbles counts too: the same bubbles in another order give another digest.
    for (const simulation::Bubble* bubble : board.bubbles()) {
        digest.add(bubble->id);
        // A bubble without a type adds just the end mark of an empty text.
        digest.add(bubble->type ? bubble->type->code : std::string());
        digest.add(bubble->x());
        digest.add(bubble->y());
        digest.add(bubble->row());
        digest.add(bubble->col());
        digest.add(static_cast<int>(bubble->state()));
    }
    return digest.value();
}

int PeerRecord::firstOver() const {
    int first = -1;
    for (const auto& [index, tick] : overAt) {
        // Boards at -1 have not ended and are passed over: -1, 40 and 35 give 35.
        if (tick >= 0 && (first < 0 || tick < first)) {
            first = tick;
        }
    }
    return first;
}

void PeerRecord::write(const std::filesystem::path& path) const {
    std::ofstream out(path);
    out << "end " << end << "\n";
    out << "error " << error << "\n";
    out << "standings";
    for (const int index : standings) {
        out << ' ' << index;
    }
    out << "\n";
    // A line "board 2 310 a1f 9c" means that board 2 ended at tick 310 and had the digests a1f and
    // 9c at ticks 0 and 1. Index and end tick are decimal, the digests hexadecimal.
    for (const auto& [index, ticks] : digests) {
        out << "board " << index << ' ' << (overAt.contains(index) ? overAt.at(index) : -1);
        for (const std::uint64_t value : ticks) {
            out << ' ' << std::hex << value << std::dec;
        }
        out << "\n";
    }
}

PeerRecord PeerRecord::read(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("No record at " + path.string());
    }
    PeerRecord record;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "end") {
            words >> record.end;
        } else if (key == "error") {
            // Takes the rest of the line, so that the spaces within the error's text survive.
            std::getline(words >> std::ws, record.error);
        } else if (key == "standings") {
            for (int index = 0; words >> index;) {
                record.standings.push_back(index);
            }
        } else if (key == "board") {
            int index = 0;
            int over = -1;
            words >> index >> over;
            record.overAt[index] = over;
            auto& ticks = record.digests[index];
            // The switch to hexadecimal comes after the two decimal numbers and ends with this
            // line's own stream.
            for (std::uint64_t value = 0; words >> std::hex >> value;) {
                ticks.push_back(value);
            }
        }
    }
    return record;
}

} // namespace support
