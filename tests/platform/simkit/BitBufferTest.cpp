/*
 * Fixes the exact bit layout that BitBuffer writes and checks that reading gives the values back.
 * One Serialize call serves both directions: the buffer's mode decides whether the value is stored
 * or overwritten, so writer and reader must visit the same fields in the same order. The expected
 * bytes are spelt out or built separately, so a change to the layout fails even if reading and
 * writing still agree with each other. The later tests cover refusals: reading past the end,
 * lengths and counts that cannot fit, full buffers and use in the wrong mode.
 */
#include "platform/simkit/BitBuffer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Halvrek::SimKit;

namespace {

// Every field kind once, in one order, through the shared Serialize path.
struct AllKinds {
    bool Flag = false;
    FrameBool Frame;
    int8_t I8 = 0;
    uint8_t U8 = 0;
    int16_t I16 = 0;
    uint16_t U16 = 0;
    int32_t I32 = 0;
    uint32_t U32 = 0;
    int64_t I64 = 0;
    uint64_t U64 = 0;
    FixedPoint Fixed;
    FixedVector2 V2;
    FixedVector3 V3;
    EntityHandle Handle;
    std::optional<std::string> Present;
    std::optional<std::string> Absent;
    std::optional<std::string> Empty;
    std::string Plain;

    // The order of these calls is the record's format. Nothing in the bytes marks a field, so a
    // swapped pair would shift everything read after it.
    void Serialize(BitBuffer& b) {
        b.Serialize(Flag);
        b.Serialize(Frame);
        b.Serialize(I8);
        b.Serialize(U8);
        b.Serialize(I16);
        b.Serialize(U16);
        b.Serialize(I32);
        b.Serialize(U32);
        b.Serialize(I64);
        b.Serialize(U64);
        b.Serialize(Fixed);
        b.Serialize(V2);
        b.Serialize(V3);
        b.Serialize(Handle);
        b.Serialize(Present);
        b.Serialize(Absent);
        b.Serialize(Empty);
        b.Serialize(Plain);
    }
};

// Hands fill a fresh writing buffer and returns a copy of its bytes, which outlives the buffer.
std::vector<uint8_t> Write(auto&& fill) {
    auto b = BitBuffer::ForWriting();
    fill(b);
    return b.ToArray();
}

}  // namespace

TEST(BitBuffer, EveryFieldKindRoundTrips) {
    AllKinds in;
    in.Flag = true;
    in.Frame = true;
    in.I8 = -5;
    // Above 127, as 65000 is above 32767 for 16 bits, so a mix-up of signed and unsigned would
    // show.
    in.U8 = 250;
    in.I16 = -30000;
    in.U16 = 65000;
    in.I32 = -123456789;
    in.U32 = 0xDEADBEEF;
    in.I64 = -0x123456789ABCDEFLL;
    in.U64 = 0xFEDCBA9876543210ULL;
    in.Fixed = FixedPoint::FromRaw(-6553);
    in.V2 = {FixedPoint::FromRaw(1), FixedPoint::FromRaw(-2)};
    in.V3 = {FixedPoint::FromRaw(6'500'000'000'000), FixedPoint::FromInt(-7), FixedPoint::FromRaw(INT64_MIN)};
    in.Handle = {42, 7};
    in.Present = "h\xC3\xA9llo";  // UTF-8 bytes travel as they are
    in.Empty = "";
    in.Plain = "plain";

    auto w = BitBuffer::ForWriting();
    in.Serialize(w);
    const size_t bits = w.BitPosition();
    // A text takes 1 presence bit, 16 bits of byte count and 8 bits per byte. Present is 6 bytes
    // long because the accented letter takes two, hence 48; Absent is the single 1, Empty a bare
    // 17, Plain 17 + 40. The sum is 830 bits.
    EXPECT_EQ(bits, 1 + 1 + 8 + 8 + 16 + 16 + 32 + 32 + 64 + 64 + 64 + 128 + 192 + 64 + (17 + 48) + 1 + 17 +
                        (17 + 40));
    // 830 bits round up to 104 bytes, which leaves 2 unused bits in the last one.
    EXPECT_EQ(w.Bytes().size(), (bits + 7) / 8);

    // The same read from its own copy of the bytes, from a view of them, and from a copy of a
    // reading buffer whose original is gone (the copy reads its own bytes).
    const std::vector<uint8_t> bytes = w.ToArray();
    std::vector<BitBuffer> readers;
    readers.push_back(BitBuffer::ForReading(bytes));
    // This reader uses the bytes in place, so the vector must outlive it and stay unchanged.
    readers.push_back(BitBuffer::ForReadingView(bytes.data(), bytes.size()));
    {
        const BitBuffer original = BitBuffer::ForReading(bytes);
        readers.push_back(original);
    }
    for (BitBuffer& r : readers) {
        EXPECT_EQ(r.Bytes(), bytes);
        // Counts the padding too: 104 bytes give 832 bits, not the 830 written.
        EXPECT_EQ(r.RemainingBits(), 8 * bytes.size());
        AllKinds out;
        // Filled beforehand to show that reading replaces an old text and clears one that is
        // absent.
        out.Present = "stale";
        out.Absent = "stale";
        out.Serialize(r);
        EXPECT_EQ(r.BitPosition(), bits);
        EXPECT_EQ(out.Flag, in.Flag);
        EXPECT_EQ(out.Frame, in.Frame);
        EXPECT_EQ(out.I8, in.I8);
        EXPECT_EQ(out.U8, in.U8);
        EXPECT_EQ(out.I16, in.I16);
        EXPECT_EQ(out.U16, in.U16);
        EXPECT_EQ(out.I32, in.I32);
        EXPECT_EQ(out.U32, in.U32);
        EXPECT_EQ(out.I64, in.I64);
        EXPECT_EQ(out.U64, in.U64);
        EXPECT_EQ(out.Fixed, in.Fixed);
        EXPECT_EQ(out.V2, in.V2);
        EXPECT_EQ(out.V3, in.V3);
        EXPECT_EQ(out.Handle, in.Handle);
        EXPECT_EQ(out.Present, in.Present);
        EXPECT_EQ(out.Absent, std::nullopt);
        // An empty text is not the same as an absent one, and the difference survives the trip.
        EXPECT_EQ(out.Empty, std::optional<std::string>(""));
        EXPECT_EQ(out.Plain, in.Plain);
    }
}

TEST(BitBuffer, BitOrderIsLeastSignificantFirst) {
    // true, then 0x1234 in 16 bits, then a 64-bit value: low word first.
    const auto bytes = Write([](BitBuffer& b) {
        bool t = true;
        uint16_t v = 0x1234;
        b.Serialize(t);
        // 17 bits need three bytes; the third holds only the top bit of v, which is 0.
        b.Serialize(v);
    });
    // bit 0 = 1, bits 1..16 = 0x1234 -> 0x2469 shifted: byte0 = (0x34 << 1 | 1) & 0xFF, ...
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x69, 0x24, 0x00}));

    const auto wide = Write([](BitBuffer& b) {
        int64_t v = 0x0102030405060708LL;
        b.Serialize(v);
    });
    EXPECT_EQ(wide, (std::vector<uint8_t>{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));

    const auto handle = Write([](BitBuffer& b) {
        EntityHandle h{3, 1};
        b.Serialize(h);
    });
    // The two members follow each other as 32-bit values, each with its low byte first.
    EXPECT_EQ(handle, (std::vector<uint8_t>{3, 0, 0, 0, 1, 0, 0, 0}));
}

// Values of every width written at every bit offset land where the layout says, bit by bit (a
// reference built one bit at a time here), and read back the same.
TEST(BitBuffer, EveryWidthAtEveryOffsetMatchesTheBitLayout) {
    const uint64_t pattern = 0xF0E1D2C3B4A59687ull;
    for (int lead = 0; lead < 8; ++lead) {
        for (int width = 1; width <= 64; ++width) {
            BitBuffer b = BitBuffer::ForWriting();
            std::vector<uint8_t> expected;
            size_t bit = 0;
            // Writes the low n bits of v to the buffer and sets the same bits one at a time in
            // expected, growing it by a byte when needed. bit runs on across calls, as the
            // buffer's own position does.
            auto put = [&](uint64_t v, int n) {
                b.WriteBits(v, n);
                for (int i = 0; i < n; ++i, ++bit) {
                    if (bit / 8 >= expected.size()) expected.push_back(0);
                    expected[bit / 8] |= static_cast<uint8_t>(((v >> i) & 1u) << (bit % 8));
                }
            };
            if (lead > 0) put(0x55, lead);  // puts the value at bit offset lead
            // The pattern has set bits above most widths, so the buffer must drop whatever lies
            // beyond width.
            put(pattern, width);
            // A closing 1 bit shows that the position moved by exactly width and that nothing
            // spilled past the value.
            put(1, 1);
            ASSERT_EQ(b.Bytes(), expected) << "offset " << lead << ", width " << width;
            BitBuffer r = BitBuffer::ForReading(b.Bytes());
            if (lead > 0) {
                EXPECT_EQ(r.ReadBits(lead), 0x55u & ((1u << lead) - 1));
            }
            // Width 64 is handled apart because shifting a 64-bit value by 64 is undefined.
            EXPECT_EQ(r.ReadBits(width), width == 64 ? pattern : pattern & ((uint64_t{1} << width) - 1));
            EXPECT_EQ(r.ReadBits(1), 1u);
        }
    }
}

TEST(BitBuffer, TextEncoding) {
    // Absent: the single bit 1.
    const auto absent = Write([](BitBuffer& b) {
        std::optional<std::string> t;
        b.Serialize(t);
        EXPECT_EQ(b.BitPosition(), 1u);
    });
    EXPECT_EQ(absent, (std::vector<uint8_t>{0x01}));
    // Present "A": bit 0, count 1 in 16 bits, 'A' in 8 bits.
    const auto present = Write([](BitBuffer& b) {
        std::optional<std::string> t = "A";
        b.Serialize(t);
        EXPECT_EQ(b.BitPosition(), 25u);
    });
    // The count 1 starts at bit 1 and gives 0x02. 'A' (0x41) starts at bit 17, so byte 2 is 0x41
    // << 1 = 0x82, and the last byte holds its top bit, 0.
    EXPECT_EQ(present, (std::vector<uint8_t>{0x02, 0x00, 0x82, 0x00}));
}

TEST(BitBuffer, OverrunsAreErrors) {
    const auto four = Write([](BitBuffer& b) {
        int32_t v = 7;
        b.Serialize(v);
    });
    {
        auto r = BitBuffer::ForReading(four);
        int64_t v = 0;
        // A 64-bit value is read as two 32-bit halves, and a failure in the second does not take
        // back the first.
        EXPECT_THROW(r.Serialize(v), BitBufferError);
        EXPECT_EQ(r.BitPosition(), 32u);  // the low half was read, the high half was not there
    }
    {
        auto r = BitBuffer::ForReading(std::vector<uint8_t>{});
        bool v = false;
        EXPECT_THROW(r.Serialize(v), BitBufferError);
    }
    // Every truncation of a valid record fails cleanly instead of reading beyond the bytes.
    AllKinds in;
    in.Present = "some text";
    auto w = BitBuffer::ForWriting();
    in.Serialize(w);
    const auto full = w.ToArray();
    for (size_t n = 0; n + 1 < full.size(); ++n) {
        auto r = BitBuffer::ForReading(full.data(), n);
        AllKinds out;
        EXPECT_THROW(out.Serialize(r), BitBufferError) << n << " bytes";
        auto view = BitBuffer::ForReadingView(full.data(), n);
        // out may be partly filled by the failed read above; only the exception matters here.
        EXPECT_THROW(out.Serialize(view), BitBufferError) << n << " bytes of a view";
    }
}

TEST(BitBuffer, TextLengthIsChecked) {
    // A byte count larger than what is left is refused before anything is allocated.
    const auto bytes = Write([](BitBuffer& b) {
        // Writes the bit 0, which stands for a text that is there; the variable's name reads the
        // other way round.
        bool present = false;
        uint16_t count = 60000;
        b.Serialize(present);
        b.Serialize(count);
        // One byte follows a count that claims 60000.
        uint8_t c = 'x';
        b.Serialize(c);
    });
    auto r = BitBuffer::ForReading(bytes);
    std::optional<std::string> t;
    EXPECT_THROW(r.Serialize(t), BitBufferError);

    auto w = BitBuffer::ForWriting();
    // One more than the 16-bit count can express; 65535 is the longest text that fits.
    std::optional<std::string> tooLong = std::string(65536, 'a');
    EXPECT_THROW(w.Serialize(tooLong), BitBufferError);
    // The length is checked before the presence bit is written, so a refused text leaves the
    // buffer as it was.
    EXPECT_EQ(w.BitPosition(), 0u);
    std::optional<std::string> longest = std::string(65535, 'a');
    w.Serialize(longest);
    auto back = BitBuffer::ForReading(w.ToArray());
    std::optional<std::string> read;
    back.Serialize(read);
    EXPECT_EQ(read, longest);
}

TEST(BitBuffer, CapacityBoundsTheWrittenForm) {
    // The capacity is in bytes: one int64_t fills all 64 bits, and a single further bit would need
    // a ninth byte.
    auto w = BitBuffer::ForWriting(8);
    int64_t v = 1;
    w.Serialize(v);
    bool b = true;
    EXPECT_THROW(w.Serialize(b), BitBufferError);
    EXPECT_EQ(w.Bytes().size(), 8u);

    auto t = BitBuffer::ForWriting(4);
    std::optional<std::string> text = "four";
    // "four" needs 17 + 32 = 49 bits and only 32 fit. The whole size is checked first, so no
    // half-written text remains.
    EXPECT_THROW(t.Serialize(text), BitBufferError);
    EXPECT_EQ(t.BitPosition(), 0u);
}

TEST(BitBuffer, CountsAreCheckedAgainstWhatIsLeft) {
    auto w = BitBuffer::ForWriting();
    int32_t n = -1;
    // A negative count is refused without writing anything; the readers below find 3 as the first
    // value.
    EXPECT_THROW(w.SerializeCount(n), BitBufferError);
    n = 3;
    w.SerializeCount(n);
    for (int i = 0; i < 3; ++i) {
        int32_t v = i;
        w.Serialize(v);
    }
    {
        auto r = BitBuffer::ForReading(w.ToArray());
        int32_t count = 0;
        // The second argument is the least number of bits per element. After the count 96 bits are
        // left, and 3 * 32 = 96 just fits, whereas 33 would need 99.
        r.SerializeCount(count, 32);
        EXPECT_EQ(count, 3);
    }
    {
        auto r = BitBuffer::ForReading(w.ToArray());
        int32_t count = 0;
        EXPECT_THROW(r.SerializeCount(count, 33), BitBufferError);
    }
    const auto huge = Write([](BitBuffer& b) {
        int32_t c = 2'000'000'000;
        b.Serialize(c);
    });
    auto r = BitBuffer::ForReading(huge);
    int32_t count = 0;
    // Nothing is left after this count, so even one bit per element is too much. This check stops
    // a caller from reserving room for two billion elements.
    EXPECT_THROW(r.SerializeCount(count, 1), BitBufferError);
    const auto negative = Write([](BitBuffer& b) {
        int32_t c = -4;
        b.Serialize(c);
    });
    auto rn = BitBuffer::ForReading(negative);
    // With a minimum of 0 the size check cannot catch anything, so the sign has to be checked by
    // itself.
    EXPECT_THROW(rn.SerializeCount(count, 0), BitBufferError);
}

TEST(BitBuffer, WrongModeIsAnError) {
    auto w = BitBuffer::ForWriting();
    EXPECT_THROW((void)w.ReadBits(1), BitBufferError);
    auto r = BitBuffer::ForReading(std::vector<uint8_t>{0});
    EXPECT_THROW(r.WriteBits(1, 1), BitBufferError);
    // A single call handles 1 to 64 bits; widths on either side are errors even when the mode is
    // right.
    EXPECT_THROW((void)r.ReadBits(0), BitBufferError);
    EXPECT_THROW((void)r.ReadBits(65), BitBufferError);
}
