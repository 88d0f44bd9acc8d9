/*
 * Pins down the byte layout of the buffer and of the object frames built on it, by comparing
 * written data with literal bytes and reading it back. Failed reads and writes are checked for
 * what they leave behind, since a caller may go on with the same buffer after an error.
 */
#include "foundation/util/ByteBuffer.h"

#include "foundation/util/Error.h"
#include "foundation/util/ObjectSerializer.h"

#include <gtest/gtest.h>

namespace zintar::util {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ByteBuffer, IsBigEndianAndReadsSignedOrNot) {
    ByteBuffer bytes;
    bytes.write8(-1);
    // Bits above the written width are dropped: 0x1FFFE is stored as FF FE.
    bytes.write16(0x1FFFE);
    bytes.write32(-2);
    bytes.writeString("é");
    // The text is preceded by its length in bytes, not characters: 0, 2 and then the two UTF-8
    // bytes of é.
    EXPECT_EQ(bytes, ByteBuffer(Bytes{0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE, 0, 2, 0xC3, 0xA9}));

    EXPECT_EQ(bytes.readI8(), -1);
    EXPECT_EQ(bytes.readU16(), 0xFFFE);
    EXPECT_EQ(bytes.readI32(), -2);
    bytes.discardRead();
    // The 1 + 2 + 4 bytes already read are gone; the length and the text remain.
    EXPECT_EQ(bytes.size(), 4U);
    EXPECT_EQ(bytes.readString(), "é");
}

TEST(ByteBuffer, AReadPastTheEndSaysWhereAndMovesNothing) {
    ByteBuffer bytes(Bytes{9, 0, 5, 'a'});
    bytes.readU8();
    // The length 5 can be read but just one byte follows. The position must go back to before the
    // length, which the message below confirms with "position 1".
    EXPECT_THROW(bytes.readString(), Error);
    try {
        bytes.readU32();
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "End of data: cannot read 4 bytes at position 1 of a byte buffer of 4 bytes");
    }
    EXPECT_EQ(bytes.position(), 1U);
}

TEST(ByteBuffer, RefusesATextTooLongForItsLength) {
    ByteBuffer bytes;
    // One byte more than a 16-bit length can express; not even the length may be written.
    EXPECT_THROW(bytes.writeString(std::string(65536, 'x')), Error);
    EXPECT_TRUE(bytes.empty());
}

struct Ping {
    void serialize(ByteBuffer&) const {}
    bool deserialize(ByteBuffer&) { return true; }
};

struct Digit {
    int value = 0;
    void serialize(ByteBuffer& bytes) const { bytes.write8(value); }
    bool deserialize(ByteBuffer& bytes) {
        value = bytes.readU8();
        return value < 10;
    }
};

struct DerivedDigit : Digit {};

using Serializer = ObjectSerializer<Ping, Digit>;

TEST(ObjectSerializer, FramesExactlyTheListedClasses) {
    ByteBuffer bytes;
    Serializer::serialize(bytes, Digit{7});
    // Writes nothing: a class derived from a listed one is not itself listed, though it would
    // convert to Digit.
    Serializer::serialize(bytes, DerivedDigit{});
    Serializer::serialize(bytes, Serializer::Object(Ping{}));
    // A frame is the class's index in the list, then its own bytes: 1, 7 for the digit and a bare
    // 0 for Ping.
    EXPECT_EQ(bytes, ByteBuffer(Bytes{1, 7, 0}));
    EXPECT_EQ(std::get<Digit>(Serializer::deserialize(bytes).value()).value, 7);
    EXPECT_TRUE(std::holds_alternative<Ping>(Serializer::deserialize(bytes).value()));
}

TEST(ObjectSerializer, BrokenInputGivesNothingOrAnError) {
    // Three broken frames in a row: the unknown index 2, which costs one byte; a Digit that
    // rejects 10; and a Digit whose value is missing, where the read itself throws.
    ByteBuffer bytes(Bytes{2, 1, 10, 1});
    EXPECT_FALSE(Serializer::deserialize(bytes));
    EXPECT_EQ(bytes.position(), 1U);
    EXPECT_FALSE(Serializer::deserialize(bytes));
    EXPECT_THROW(Serializer::deserialize(bytes), Error);
}

} // namespace
} // namespace zintar::util
