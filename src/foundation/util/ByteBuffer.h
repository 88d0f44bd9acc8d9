#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zintar::util {

/// Big-endian bytes. Writes append at the end; reads advance a position that starts at 0.
/// A read past the end throws an `Error` and leaves the position where it was.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}
    explicit ByteBuffer(std::span<const std::uint8_t> bytes) : _bytes(bytes.begin(), bytes.end()) {}

    std::span<const std::uint8_t> bytes() const { return _bytes; }
    std::size_t size() const { return _bytes.size(); }
    bool empty() const { return _bytes.empty(); }
    std::size_t position() const { return _position; }
    std::size_t remaining() const { return _bytes.size() - _position; }

    /// Moves the read position, which may be at most `size()`.
    void setPosition(std::size_t position);
    /// Empties the buffer and keeps its storage.
    void clear();
    /// Drops the bytes already read, as the reader of a stream does between frames.
    void discardRead();

    /// These three write the low bits of a signed or unsigned value.
    void write8(std::int64_t value) { writeLowBytes(value, 1); }
    void write16(std::int64_t value) { writeLowBytes(value, 2); }
    void write32(std::int64_t value) { writeLowBytes(value, 4); }
    void writeBytes(std::span<const std::uint8_t> bytes);
    /// A 16-bit byte length, then the UTF-8. Throws, having written nothing, for more than 65535 bytes.
    void writeString(std::string_view text);
    /// The UTF-8 alone, with no length.
    void writeRawString(std::string_view text);

    std::uint8_t readU8() { return static_cast<std::uint8_t>(readUnsigned(1)); }
    std::int8_t readI8() { return static_cast<std::int8_t>(readUnsigned(1)); }
    std::uint16_t readU16() { return static_cast<std::uint16_t>(readUnsigned(2)); }
    std::int16_t readI16() { return static_cast<std::int16_t>(readUnsigned(2)); }
    std::uint32_t readU32() { return readUnsigned(4); }
    std::int32_t readI32() { return static_cast<std::int32_t>(readUnsigned(4)); }
    /// A view of the next bytes, valid until the buffer is changed.
    std::span<const std::uint8_t> readBytes(std::size_t count);
    std::string readString();
    std::string readRawString(std::size_t length);

    /// Compares the contents and ignores the read positions.
    bool operator==(const ByteBuffer& other) const { return _bytes == other._bytes; }

private:
    void writeLowBytes(std::int64_t value, int count);
    std::uint32_t readUnsigned(std::size_t count);
    void require(std::size_t count) const;

    std::vector<std::uint8_t> _bytes;
    std::size_t _position = 0;
};

} // namespace zintar::util
