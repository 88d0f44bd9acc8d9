#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zintar::util {

class ByteBuffer;

/// A running checksum of named values, which can also keep a readable record of what it was fed.
/// It is not the standard CRC-32: its shifts copy the sign bit. Peers compare the values, so that must stay.
class CRC32 {
public:
    explicit CRC32(bool recordStrings = false) : _recordStrings(recordStrings) {}

    void reset();
    std::uint32_t getValue() const { return ~static_cast<std::uint32_t>(_crcVal); }

    void crcInt(std::int32_t data, std::string_view name = {});
    void crcUInt(std::uint32_t data, std::string_view name = {});
    /// Feeds the low byte of each UTF-16 code unit of the UTF-8 text.
    void crcString(std::string_view data, std::string_view name = {});
    void crcBoolean(bool data, std::string_view name = {});
    void crcByteArray(const ByteBuffer& data, std::string_view name = {});
    /// Adds a line to the record without changing the value.
    void addInfo(std::string_view info) { record("INFO", info); }

    bool recordStrings() const { return _recordStrings; }
    /// Empty when not recording.
    const std::vector<std::string>& getStrings() const { return _crcStrings; }
    void getStringData(std::vector<std::string>& out) const { out = _crcStrings; }

    void serialize(ByteBuffer& bytes) const;
    bool deserialize(ByteBuffer& bytes);

private:
    void feedByte(std::uint32_t byte);
    void feedWord(std::uint32_t word);
    void record(std::string_view name, std::string_view value);

    std::int32_t _crcVal = -1;
    bool _recordStrings;
    std::vector<std::string> _crcStrings;
};

} // namespace zintar::util
