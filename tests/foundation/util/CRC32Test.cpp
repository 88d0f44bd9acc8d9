/*
 * Fixes the checksum's results for each kind of input and checks that its value and its optional
 * record of inputs survive the trip through a byte buffer. Most expected values are literals,
 * because a test that merely compared the class with itself would miss a change that breaks
 * agreement with peers.
 */
#include "foundation/util/CRC32.h"

#include "foundation/util/ByteBuffer.h"

#include <gtest/gtest.h>

namespace zintar::util {
namespace {

// Feeds one value into a fresh checksum with an empty label. Data is deduced apart from Value, so
// a literal can be passed where the method takes a string type.
template <class Value, class Data>
std::uint32_t valueOf(void (CRC32::*feed)(Value, std::string_view), Data data) {
    CRC32 crc;
    (crc.*feed)(data, {});
    return crc.getValue();
}

TEST(CRC32, GivesTheValuesThatPeersExpect) {
    EXPECT_EQ(CRC32().getValue(), 0U);
    // The common CRC-32 gives 0xCBF43926 for this text, so a library routine cannot simply take
    // this one's place.
    EXPECT_EQ(valueOf(&CRC32::crcString, "123456789"), 0xF273791BU);
    EXPECT_EQ(valueOf(&CRC32::crcString, "abc"), 0xEB4FAAC2U);
    EXPECT_EQ(valueOf(&CRC32::crcInt, -1), 0U);
    EXPECT_EQ(valueOf(&CRC32::crcInt, 1), 0xF5F9FFD2U);
    EXPECT_EQ(valueOf(&CRC32::crcBoolean, true), 0x0E05DF1BU);

    ByteBuffer letters;
    letters.writeRawString("abc");
    letters.readU8();
    // The whole buffer counts, including the byte already read.
    EXPECT_EQ(valueOf(&CRC32::crcByteArray, letters), 0xEB4FAAC2U);
}

TEST(CRC32, FeedsTheLowByteOfEachCodeUnit) {
    // U+0141 has the low byte 0x41, which is "A", so different texts can share a checksum.
    EXPECT_EQ(valueOf(&CRC32::crcString, "\u0141"), valueOf(&CRC32::crcString, "A"));
    // The surrogate pair D83D DE42.
    EXPECT_EQ(valueOf(&CRC32::crcString, "\U0001F642"), valueOf(&CRC32::crcString, "\x3D\x42"));
}

TEST(CRC32, TheByteFormCarriesTheValueAndTheRecord) {
    CRC32 sent(true);
    sent.crcInt(-3, "int");
    sent.crcUInt(4294967295U, "uint");
    sent.crcBoolean(false);
    sent.crcByteArray(ByteBuffer(), "bytes");
    sent.addInfo("note");
    ByteBuffer bytes;
    sent.serialize(bytes);
    CRC32().serialize(bytes);

    CRC32 received;
    ASSERT_TRUE(received.deserialize(bytes));
    EXPECT_EQ(received.getValue(), sent.getValue());
    EXPECT_EQ(received.getStrings(),
              (std::vector<std::string>{"int: -3", "uint: 4294967295", ": false", "bytes: ", "INFO: note"}));
    EXPECT_TRUE(received.recordStrings());

    // The second checksum in the buffer recorded nothing, and reading it must replace the earlier
    // record rather than add to it.
    ASSERT_TRUE(received.deserialize(bytes));
    EXPECT_FALSE(received.recordStrings());
    EXPECT_TRUE(received.getStrings().empty());
}

} // namespace
} // namespace zintar::util
