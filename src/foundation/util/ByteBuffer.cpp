/*
 * Appends bytes at the end of a growing array and reads them from a separate position, which
 * appending leaves alone. Numbers are stored with the most significant byte first. Reads check
 * what remains before they move on, so a failed one throws with the position unchanged.
 */
#include "foundation/util/ByteBuffer.h"

#include "foundation/util/Error.h"

#include <fmt/core.h>

namespace zintar::util {

namespace {
constexpr std::size_t MAX_STRING_BYTES = 0xFFFF;
constexpr std::size_t STRING_LENGTH_BYTES = 2;
} // namespace

void ByteBuffer::setPosition(std::size_t position) {
    // A position equal to the size is allowed and means that nothing is left to read.
    if (position > size()) {
        throw Error(fmt::format("Position {} lies outside a byte buffer of {} bytes", position, size()));
    }
    _position = position;
}

void ByteBuffer::clear() {
    _bytes.clear();
    _position = 0;
}

void ByteBuffer::discardRead() {
    // The unread bytes move to the front, so position 0 is again the next one to read.
    _bytes.erase(_bytes.begin(), _bytes.begin() + static_cast<std::ptrdiff_t>(_position));
    _position = 0;
}

void ByteBuffer::writeBytes(std::span<const std::uint8_t> bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void ByteBuffer::writeString(std::string_view text) {
    if (text.size() > MAX_STRING_BYTES) {
        throw Error(fmt::format("A text of {} bytes is too long for a byte buffer (at most {})", text.size(),
                                MAX_STRING_BYTES));
    }
    write16(static_cast<std::int64_t>(text.size()));
    writeRawString(text);
}

void ByteBuffer::writeRawString(std::string_view text) {
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

std::span<const std::uint8_t> ByteBuffer::readBytes(std::size_t count) {
    require(count);
    // A view into the buffer, not a copy: a later write, clear or discardRead can invalidate it.
    const auto result = bytes().subspan(_position, count);
    _position += count;
    return result;
}

std::string ByteBuffer::readString() {
    const std::size_t length = readU16();
    // Steps back over the length before checking, so an incomplete text can be read again once
    // more bytes have arrived. With a length of 5 and only 3 bytes behind it, 7 are required and 5
    // remain, so this throws at the old position.
    _position -= STRING_LENGTH_BYTES;
    require(STRING_LENGTH_BYTES + length);
    _position += STRING_LENGTH_BYTES;
    return readRawString(length);
}

std::string ByteBuffer::readRawString(std::size_t length) {
    const auto text = readBytes(length);
    return {text.begin(), text.end()};
}

void ByteBuffer::writeLowBytes(std::int64_t value, int count) {
    // For 0x1234 and a count of 2, the shifts are 8 and 0, giving 0x12 and 0x34. Higher bits are
    // dropped.
    for (int byte = count - 1; byte >= 0; --byte) {
        _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
    }
}

std::uint32_t ByteBuffer::readUnsigned(std::size_t count) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : readBytes(count)) {
        // Reverses writeLowBytes. The result holds four bytes; with more, the first ones would be
        // shifted out.
        value = value << 8 | byte;
    }
    return value;
}

void ByteBuffer::require(std::size_t count) const {
    if (count > remaining()) {
        throw Error(fmt::format("End of data: cannot read {} bytes at position {} of a byte buffer of {} bytes", count,
                                _position, size()));
    }
}

} // namespace zintar::util
