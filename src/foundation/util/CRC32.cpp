/*
 * Folds values into a running checksum one byte at a time and, when asked, keeps a readable line
 * for each. Integers, text, booleans and byte buffers all end up in feedByte, which steps the
 * state through a 256-entry table. The result depends on the order of the calls, so two sides
 * agree only if they feed the same values in the same sequence. Names and recorded lines do not
 * affect the value.
 */
#include "foundation/util/CRC32.h"

#include "foundation/util/ByteBuffer.h"

#include <algorithm>
#include <array>
#include <bit>

namespace zintar::util {

namespace {

// The line count travels in 16 bits, so serialize writes only the first 65535 lines of a longer
// record.
constexpr std::size_t MAX_RECORD_LINES = 0xFFFF;

constexpr auto TABLE = [] {
    constexpr auto POLYNOMIAL = static_cast<std::int32_t>(0xEDB88320);
    std::array<std::int32_t, 256> table{};
    for (std::int32_t n = 0; n < 256; ++n) {
        std::int32_t entry = n;
        for (int bit = 0; bit < 8; ++bit) {
            // The shift is signed and copies the top bit. Entry 1 first becomes 0xEDB88320, and
            // the next shift gives 0xF6DC4190, where an unsigned one would give 0x76DC4190.
            entry = (entry & 1) != 0 ? (entry >> 1) ^ POLYNOMIAL : entry >> 1;
        }
        table[n] = entry;
    }
    return table;
}();

/// Removes the first character from a UTF-8 text. A stray byte stands for itself.
std::uint32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // The count of leading one bits is the length of the sequence. ASCII gives 0 and a lone
    // continuation byte 1, so both leave here as they are, as does a sequence cut off by the end
    // of the text.
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return lead;
    }
    // For C3 A9 the length is 2 and the mask 0x1F, leaving 3; then 3 << 6 | 0x29 gives 0xE9.
    std::uint32_t codePoint = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        codePoint = codePoint << 6 | (static_cast<std::uint8_t>(byte) & 0x3FU);
    }
    text.remove_prefix(length);
    return codePoint;
}

} // namespace

void CRC32::reset() {
    _crcVal = -1;
    _crcStrings.clear();
}

void CRC32::crcInt(std::int32_t data, std::string_view name) {
    feedWord(static_cast<std::uint32_t>(data));
    if (_recordStrings) {
        record(name, std::to_string(data));
    }
}

void CRC32::crcUInt(std::uint32_t data, std::string_view name) {
    feedWord(data);
    if (_recordStrings) {
        record(name, std::to_string(data));
    }
}

void CRC32::crcString(std::string_view data, std::string_view name) {
    constexpr std::uint32_t FIRST_SURROGATE_PAIR = 0x10000;
    for (std::string_view rest = data; !rest.empty();) {
        const std::uint32_t codePoint = takeCodePoint(rest);
        if (codePoint >= FIRST_SURROGATE_PAIR) {
            // The low byte of 0xD800 is zero, so the shifted offset alone has the low byte of the
            // high surrogate. U+1F600 feeds 0x3D here and 0x00 below, matching D83D DE00.
            feedByte((codePoint - FIRST_SURROGATE_PAIR) >> 10);
        }
        feedByte(codePoint);
    }
    record(name, data);
}

void CRC32::crcBoolean(bool data, std::string_view name) {
    feedByte(data ? 1 : 0);
    record(name, data ? "true" : "false");
}

void CRC32::crcByteArray(const ByteBuffer& data, std::string_view name) {
    for (const std::uint8_t byte : data.bytes()) {
        feedByte(byte);
    }
    record(name, {});
}

void CRC32::serialize(ByteBuffer& bytes) const {
    const std::size_t lines = std::min(_crcStrings.size(), MAX_RECORD_LINES);
    // This is the raw state, not the complement that getValue returns, so a reader can go on
    // feeding it.
    bytes.write32(_crcVal);
    bytes.write16(static_cast<std::int64_t>(lines));
    for (std::size_t i = 0; i < lines; ++i) {
        bytes.writeString(_crcStrings[i]);
    }
}

bool CRC32::deserialize(ByteBuffer& bytes) {
    reset();
    _crcVal = bytes.readI32();
    const int lines = bytes.readU16();
    // The sender's record decides whether this object records from now on, whatever its
    // constructor was told.
    _recordStrings = lines > 0;
    for (int i = 0; i < lines; ++i) {
        _crcStrings.push_back(bytes.readString());
    }
    return true;
}

void CRC32::feedByte(std::uint32_t byte) {
    // The mask keeps the low 8 bits, so callers may pass wider values unmasked.
    _crcVal = TABLE[(static_cast<std::uint32_t>(_crcVal) ^ byte) & 0xFF] ^ (_crcVal >> 8);
}

void CRC32::feedWord(std::uint32_t word) {
    // The lowest byte goes first, the reverse of ByteBuffer's order.
    for (int shift = 0; shift < 32; shift += 8) {
        feedByte(word >> shift);
    }
}

void CRC32::record(std::string_view name, std::string_view value) {
    if (_recordStrings) {
        _crcStrings.emplace_back(name).append(": ").append(value);
    }
}

} // namespace zintar::util
