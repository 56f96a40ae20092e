/*
 * Pins down the value types that store their contents inline: UTF-16 texts of fixed capacity and
 * bit sets made of 64-bit words. The serialisation tests pass a value through Write, which returns
 * the bytes and, on request, the exact bit length, and then read the first fields back with a
 * plain BitBuffer, so a changed layout fails even if writer and reader still agree. Tests that
 * count errors create a LogCapture before the faulty call, because the log sink is static state
 * and collects for a test only while that object lives.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/components/FixedString256.h"
#include "sim/schema/components/FixedString64.h"
#include "sim/schema/components/FrameBitSet.h"

namespace Halvrek::Systems {
namespace {

// Captures the simulation log for one test.
class LogCapture {
public:
    LogCapture() {
        SimKit::SimLog::SetEnabled(true);
        // The lambda keeps a pointer to this object, so the destructor has to take the sink out
        // again before errors is destroyed. The message arrives as a view and is copied into a
        // string of its own here.
        SimKit::SimLog::SetSink([this](SimKit::LogLevel level, std::string_view, std::string_view message) {
            if (level == SimKit::LogLevel::Error) errors.emplace_back(message);
        });
    }
    ~LogCapture() { SimKit::SimLog::SetSink(nullptr); }
    std::vector<std::string> errors;
};

template <class T>
std::vector<uint8_t> Write(T value, size_t* bits = nullptr) {
    SimKit::BitBuffer out = SimKit::BitBuffer::ForWriting();
    auto s = SimKit::SnapshotSerializer::ForWriting(out, nullptr);
    // The parameter is a copy, so callers can pass a temporary although Serialize also has to be
    // able to fill its argument when reading.
    s.Serialize(value);
    if (bits != nullptr) *bits = out.BitPosition();
    return out.ToArray();
}

TEST(FixedString, EmptyAndNullTextsAreEmpty) {
    const FixedString64 empty("");
    // The cast picks the C-string constructor, for which a null pointer has to count as an empty
    // text.
    const FixedString64 null(static_cast<const char*>(nullptr));
    EXPECT_EQ(empty.ByteCount, 0);
    EXPECT_EQ(null.ByteCount, 0);
    EXPECT_EQ(empty.ToString(), "");
    EXPECT_EQ(null.ToString(), "");
}

TEST(FixedString, CapacityInUtf16Units) {
    const std::string units31(31, 'a');
    const std::string units32(32, 'a');
    // Each of the 31 units takes two bytes, which gives 62. One unit more makes the constructor
    // throw, while TryCreate reports the same input with an empty optional.
    EXPECT_EQ(FixedString64(units31).ByteCount, 62);
    EXPECT_EQ(FixedString64(units31).ToString(), units31);
    EXPECT_THROW(FixedString64{units32}, std::invalid_argument);
    EXPECT_FALSE(FixedString64::TryCreate(units32).has_value());
    EXPECT_EQ(FixedString256(std::string(127, 'z')).ByteCount, 254);
    EXPECT_FALSE(FixedString256::TryCreate(std::string(128, 'z')).has_value());
}

TEST(FixedString, CharacterOutsideBasicPlaneTakesTwoUnits) {
    const std::string clef = "\xF0\x9D\x84\x9E";  // U+1D11E
    const FixedString64 one(clef);
    EXPECT_EQ(one.ByteCount, 4);
    // U+1D11E less 0x10000 is 0xD11E. Its upper ten bits, 0x34, are added to D800 and its lower
    // ten bits, 0x11E, to DC00.
    EXPECT_EQ(one.Bytes[0], 0x34);  // high surrogate D834, little-endian
    EXPECT_EQ(one.Bytes[1], 0xD8);
    EXPECT_EQ(one.Bytes[2], 0x1E);  // low surrogate DD1E
    EXPECT_EQ(one.Bytes[3], 0xDD);
    EXPECT_EQ(one.ToString(), clef);
    // 29 ASCII units + 2 for the clef = 31 fits; 30 + 2 does not.
    EXPECT_TRUE(FixedString64::TryCreate(std::string(29, 'a') + clef).has_value());
    EXPECT_FALSE(FixedString64::TryCreate(std::string(30, 'a') + clef).has_value());
}

TEST(FixedString, TemplateAssignmentKeepsPrefixAndLogs) {
    LogCapture log;
    FixedString64 s;
    s.AssignFromTemplate("abcdefghijklmnopqrstuvwxyz012345");  // 32 units
    EXPECT_EQ(s.ByteCount, 62);
    // The final 5 is the one unit that does not fit. This path cuts the text and logs instead of
    // throwing as the constructor does.
    EXPECT_EQ(s.ToString(), "abcdefghijklmnopqrstuvwxyz01234");
    EXPECT_EQ(log.errors.size(), 1u);

    FixedString64 fits;
    fits.AssignFromTemplate("flag");
    EXPECT_EQ(fits.ToString(), "flag");
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(FixedString, EqualityIgnoresBytesPastTheCount) {
    FixedString64 a("map_01");
    FixedString64 b("map_01");
    // The six units of the text use bytes 0 to 11, so byte 40 must affect neither equality nor the
    // hash.
    b.Bytes[40] = 0x7F;
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHash(), b.GetHash());
    EXPECT_TRUE(a.Equals("map_01"));
    EXPECT_FALSE(a.Equals("Map_01"));  // ordinal, case-sensitive
    EXPECT_FALSE(a.Equals(FixedString64("map_0")));
    EXPECT_TRUE(a.Equals(FixedString256("map_01")));  // across sizes
    EXPECT_EQ(a.CompareOrdinal(b.Bytes.data(), b.ByteCount), 0);
    // Ten bytes hold just the five units of "map_0", so the shorter length alone has to give a
    // nonzero result.
    EXPECT_NE(a.CompareOrdinal(b.Bytes.data(), 10), 0);
}

TEST(FixedString256, SerialisesCountThenUsedBytes) {
    size_t bits = 0;
    std::vector<uint8_t> bytes = Write(FixedString256("ab"), &bits);
    // A 16-bit count and four used bytes make 48 bits; the unused capacity is not written.
    EXPECT_EQ(bits, 16u + 4u * 8u);
    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(bytes);
    uint16_t count = 0;
    in.Serialize(count);
    EXPECT_EQ(count, 4);
    uint8_t b0 = 0, b1 = 0, b2 = 0, b3 = 0;
    in.Serialize(b0), in.Serialize(b1), in.Serialize(b2), in.Serialize(b3);
    EXPECT_EQ(std::vector<uint8_t>({b0, b1, b2, b3}), std::vector<uint8_t>({'a', 0, 'b', 0}));

    SimKit::BitBuffer again = SimKit::BitBuffer::ForReading(bytes);
    // The old text is longer on purpose: byte 10 held its sixth letter, h, and lies past the four
    // bytes that are read.
    FixedString256 back("something else entirely");
    auto reader = SimKit::SnapshotSerializer::ForReading(again, nullptr);
    reader.Serialize(back);
    EXPECT_EQ(back.ToString(), "ab");
    EXPECT_EQ(back.Bytes[10], 0) << "stale bytes of the old text are cleared";
}

TEST(FixedString256, BrokenCountsAreRefused) {
    FixedString256 broken;
    // One more than the 254 text bytes, so the writer itself must refuse the value.
    broken.ByteCount = 255;
    EXPECT_THROW(Write(broken), SimKit::BitBufferError);

    // A snapshot claiming 300 bytes must not read past the text.
    SimKit::BitBuffer out = SimKit::BitBuffer::ForWriting();
    uint16_t count = 300;
    out.Serialize(count);
    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(out.ToArray());
    FixedString256 target;
    auto reader = SimKit::SnapshotSerializer::ForReading(in, nullptr);
    EXPECT_THROW(reader.Serialize(target), SimKit::BitBufferError);
}

TEST(FrameBitSet, BitsLiveInTheirWords) {
    BitSet1024 set;
    EXPECT_TRUE(set.Set(1023));
    // Bit 1023 falls in word 1023 / 64 = 15 at position 1023 % 64 = 63, and bit 64 is the lowest
    // bit of word 1.
    EXPECT_EQ(set.Words[15], uint64_t{1} << 63);
    EXPECT_TRUE(set.IsSet(1023));
    EXPECT_TRUE(set.Set(64));
    EXPECT_EQ(set.Words[1], 1u);
    EXPECT_TRUE(set.Clear(1023));
    EXPECT_EQ(set.Words[15], 0u);
    static_assert(BitSet6::BitsSize == 6 && BitSet6::WordCount == 1);
    static_assert(BitSet4096::WordCount == 64 && BitSet2048::WordCount == 32 && BitSet128::WordCount == 2);
}

TEST(FrameBitSet, OutOfRangeBitsChangeNothing) {
    LogCapture log;
    BitSet1024 set;
    EXPECT_FALSE(set.Set(1024));
    EXPECT_FALSE(set.Set(-1));
    EXPECT_FALSE(set.Clear(5000));
    EXPECT_FALSE(set.IsSet(1024));
    EXPECT_EQ(set, BitSet1024{});
    // Four calls above go out of range but three errors are expected, so not every operation logs
    // a bad index.
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST(FrameBitSet, SerialisesItsWords) {
    size_t bits = 0;
    BitSet6 players;
    players.Words[0] = 0b101;
    std::vector<uint8_t> bytes = Write(players, &bits);
    EXPECT_EQ(bits, 64u) << "one word whatever the number of players";
    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(bytes);
    uint64_t word = 0;
    in.Serialize(word);
    EXPECT_EQ(word, 0b101u);

    BitSet1024 systems;
    systems.Set(0);
    systems.Set(1000);
    Write(systems, &bits);
    // All 16 words are written, although just two bits are set.
    EXPECT_EQ(bits, 16u * 64u);
}

TEST(FrameBitSet, HashFoldsWordsAndTypeConstant) {
    BitSet128 a;
    BitSet128 b;
    EXPECT_EQ(a.GetHash(), b.GetHash());
    // Bit 100 is bit 36 of the second word, so a hash that took in the first word alone would fail
    // here.
    b.Set(100);
    EXPECT_NE(a.GetHash(), b.GetHash());
}

}  // namespace
}  // namespace Halvrek::Systems
