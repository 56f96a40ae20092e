/*
 * Checks the MessagePack writer and reader byte for byte against hex text. Writer cases go through
 * Written, which runs a lambda on a fresh writer and dumps its bytes; several tables then feed the
 * same hex to a reader, so one row pins both directions. Reader failures go through ErrorOf, which
 * turns a thrown exception into its text and kind. A reader is a cursor: consecutive reads on one
 * object take consecutive values, so the order of the expectations must follow the order of the
 * bytes. The last tests cover nesting depth, float narrowing and the total number of elements.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/MessagePackReader.h"
#include "platform/msgpack/MessagePackWriter.h"

namespace Halvrek::Wire {
namespace {

using Testing::Ascii;
using Testing::Concat;
using Testing::Hex;
using Testing::ToHex;

// The writer is new on each call, so a lambda with several writes yields them back to back: true
// then false gives C3 C2. With a space between bytes, n bytes take 3n - 1 characters, which is
// where prefix lengths such as substr(0, 8) for three bytes come from.
std::string Written(const std::function<void(MessagePackWriter&)>& f) {
    MessagePackWriter w;
    f(w);
    return ToHex(w.Bytes());
}

// The value is 64 bits wide so that the same rows can serve both WriteInt32 and WriteInt64; hex is
// the one encoding the writer must choose for it.
struct IntCase {
    int64_t value;
    const char* hex;
};

// Every boundary of the shortest-form table.
const IntCase kIntCases[] = {
    {0, "00"},          {127, "7F"},          {128, "CC 80"},          {200, "CC C8"},
    {255, "CC FF"},     {256, "CD 01 00"},    {300, "CD 01 2C"},       {9999, "CD 27 0F"},
    {65535, "CD FF FF"}, {65536, "CE 00 01 00 00"}, {2147483647, "CE 7F FF FF FF"},
    {-1, "FF"},         {-32, "E0"},          {-33, "D0 DF"},          {-128, "D0 80"},
    {-129, "D1 FF 7F"}, {-32768, "D1 80 00"}, {-32769, "D2 FF FF 7F FF"}, {-2147483648LL, "D2 80 00 00 00"},
};

// Non-negative values take the unsigned forms, so 128 becomes CC 80, while negative ones take the
// signed forms: -32 still fits in one byte (E0) and -33 needs two (D0 DF). The rows fit in int32,
// so the cast loses nothing. End() then shows that the reader consumed the whole encoding and not
// just a part that happens to give the right number.
TEST(MessagePackWriter, Int32ShortestForms) {
    for (const auto& c : kIntCases) {
        EXPECT_EQ(Written([&](auto& w) { w.WriteInt32(static_cast<int32_t>(c.value)); }), c.hex) << c.value;
        const auto rBytes = Hex(c.hex);
        MessagePackReader r(rBytes);
        EXPECT_EQ(r.ReadInt32(), c.value);
        EXPECT_TRUE(r.End());
    }
}

TEST(MessagePackWriter, Int64AddsTheEightByteForms) {
    // 4294967295 is the last value that fits the four-byte unsigned form CE; one more moves to CF
    // with eight bytes. On the negative side, -2147483649 is one below the int32 minimum, so D2 is
    // too narrow and D3 takes over.
    const IntCase cases[] = {
        {4294967295LL, "CE FF FF FF FF"},
        {4294967296LL, "CF 00 00 00 01 00 00 00 00"},
        {std::numeric_limits<int64_t>::max(), "CF 7F FF FF FF FF FF FF FF"},
        {-2147483649LL, "D3 FF FF FF FF 7F FF FF FF"},
        {std::numeric_limits<int64_t>::min(), "D3 80 00 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written([&](auto& w) { w.WriteInt64(c.value); }), c.hex) << c.value;
        const auto rBytes = Hex(c.hex);
        MessagePackReader r(rBytes);
        EXPECT_EQ(r.ReadInt64(), c.value);
    }
    // The form follows the value and not the argument type: 127 passed as int64 is still the
    // single byte 7F, just as from WriteInt32.
    for (const auto& c : kIntCases) EXPECT_EQ(Written([&](auto& w) { w.WriteInt64(c.value); }), c.hex);
}

// The Fixed writers keep the width of their type whatever the value, so 1 takes five bytes as D2
// 00 00 00 01. Bytes go out most significant first and negative values in two's complement, which
// is why -2 in eight bytes ends in FE. The 23 case is the same byte pattern the envelope tests
// expect for a type id.
TEST(MessagePackWriter, FixedWidthForms) {
    EXPECT_EQ(Written([](auto& w) { w.WriteInt32Fixed(1); }), "D2 00 00 00 01");
    EXPECT_EQ(Written([](auto& w) { w.WriteInt32Fixed(23); }), "D2 00 00 00 17");
    EXPECT_EQ(Written([](auto& w) { w.WriteUInt32Fixed(1); }), "CE 00 00 00 01");
    EXPECT_EQ(Written([](auto& w) { w.WriteInt64Fixed(-2); }), "D3 FF FF FF FF FF FF FF FE");
    EXPECT_EQ(Written([](auto& w) { w.WriteUInt64Fixed(3); }), "CF 00 00 00 00 00 00 00 03");
    EXPECT_EQ(Written([](auto& w) { w.WriteInt16Fixed(-1); }), "D1 FF FF");
    EXPECT_EQ(Written([](auto& w) { w.WriteUInt16Fixed(5); }), "CD 00 05");
    EXPECT_EQ(Written([](auto& w) { w.WriteInt8Fixed(-1); }), "D0 FF");
    EXPECT_EQ(Written([](auto& w) { w.WriteUInt8Fixed(5); }), "CC 05");
}

TEST(MessagePackWriter, ScalarsStringsBinsHeaders) {
    EXPECT_EQ(Written([](auto& w) { w.WriteNil(); }), "C0");
    EXPECT_EQ(Written([](auto& w) { w.WriteBool(true); w.WriteBool(false); }), "C3 C2");
    EXPECT_EQ(Written([](auto& w) { w.WriteByte(127); w.WriteByte(128); }), "7F CC 80");
    // Whole-valued floats stay floats.
    EXPECT_EQ(Written([](auto& w) { w.WriteFloat32(1.0f); }), "CA 3F 80 00 00");
    EXPECT_EQ(Written([](auto& w) { w.WriteFloat32(0.0f); }), "CA 00 00 00 00");
    EXPECT_EQ(Written([](auto& w) { w.WriteFloat64(1.0); }), "CB 3F F0 00 00 00 00 00 00");
    // An empty string and a missing one stay distinct: the first keeps its type as A0, the second
    // becomes nil, C0. Binary below follows the same rule with C4 00 and C0.
    EXPECT_EQ(Written([](auto& w) { w.WriteString(std::string_view("")); }), "A0");
    EXPECT_EQ(Written([](auto& w) { w.WriteString(std::optional<std::string>()); }), "C0");
    // A short string keeps its length in the low five bits of the code, so 31 gives A0 | 1F = BF.
    // From 32 bytes D9 carries a one-byte length, from 256 DA a two-byte one, and from 65536 DB a
    // four-byte one. The prefixes include the first letter to show that the content starts right
    // after the length.
    EXPECT_EQ(Written([](auto& w) { w.WriteString(std::string(31, 'x')); }).substr(0, 5), "BF 78");
    EXPECT_EQ(Written([](auto& w) { w.WriteString(std::string(32, 'x')); }).substr(0, 8), "D9 20 78");
    EXPECT_EQ(Written([](auto& w) { w.WriteString(std::string(41, 'k')); }).substr(0, 8), "D9 29 6B");
    EXPECT_EQ(Written([](auto& w) { w.WriteString(std::string(255, 'x')); }).substr(0, 8), "D9 FF 78");
    EXPECT_EQ(Written([](auto& w) { w.WriteString(std::string(256, 'x')); }).substr(0, 11), "DA 01 00 78");
    EXPECT_EQ(Written([](auto& w) { w.WriteString(std::string(65536, 'x')); }).substr(0, 17), "DB 00 01 00 00 78");
    // The header follows the UTF-8 byte count: 20 letters, 2 bytes each.
    std::string twenty;
    // The 40 bytes are past the short-string limit of 31, hence D9 28. A header built from the
    // letter count of 20 would be B4.
    for (int i = 0; i < 20; ++i) twenty += "\xC3\xA4";
    EXPECT_EQ(Written([&](auto& w) { w.WriteString(twenty); }).substr(0, 5), "D9 28");
    EXPECT_EQ(Written([](auto& w) { w.WriteBinary(std::vector<uint8_t>{}); }), "C4 00");
    EXPECT_EQ(Written([](auto& w) { w.WriteBinary(std::optional<std::vector<uint8_t>>()); }), "C0");
    EXPECT_EQ(Written([](auto& w) { w.WriteBinary(std::vector<uint8_t>(256, 1)); }).substr(0, 11), "C5 01 00 01");
    EXPECT_EQ(Written([](auto& w) { w.WriteBinary(std::vector<uint8_t>(65536, 1)); }).substr(0, 17), "C6 00 01 00 00 01");
    // Headers are written alone here, without the entries they announce. 15 is the last count that
    // fits in the low four bits (8F, 9F). Unlike strings, maps and arrays have no form with a
    // one-byte count, so 16 goes straight to two bytes, and 24 is DE 00 18.
    EXPECT_EQ(Written([](auto& w) { w.WriteMapHeader(15); w.WriteMapHeader(16); w.WriteMapHeader(24); }),
              "8F DE 00 10 DE 00 18");
    EXPECT_EQ(Written([](auto& w) { w.WriteMapHeader(65536); }), "DF 00 01 00 00");
    EXPECT_EQ(Written([](auto& w) { w.WriteArrayHeader(0); w.WriteArrayHeader(15); w.WriteArrayHeader(16); }),
              "90 9F DC 00 10");
    EXPECT_EQ(Written([](auto& w) { w.WriteArrayHeader(65536); }), "DD 00 01 00 00");
    // Raw bytes pass through with no header added, so the caller has to supply complete encoded
    // values, here a short string of three letters.
    EXPECT_EQ(Written([](auto& w) { w.WriteRaw(Hex("A3 6B 65 79")); }), "A3 6B 65 79");
}

struct DateCase {
    DateTime value;
    const char* hex;
};

TEST(MessagePackWriter, TimestampForms) {
    // The form depends on the seconds since 1970 and the fraction. Whole seconds from 0 to 2^32 -
    // 1 take D6. A fraction, or seconds up to 2^34 - 1, takes D7 with the nanoseconds in the upper
    // 30 bits: 500 ms is 500000000, shifted left by two is 77 35 94 00, then come the seconds 5F
    // EE 66 00. Negative or larger seconds take C7 0C, four bytes of nanoseconds and a signed
    // 64-bit count, so one second before 1970 is -1, eight times FF.
    const DateCase cases[] = {
        {DateTime(), "C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00"},
        {DateTime(1970, 1, 1, DateTimeKind::Utc), "D6 FF 00 00 00 00"},
        {DateTime(2021, 1, 1, DateTimeKind::Utc), "D6 FF 5F EE 66 00"},
        {DateTime(2021, 1, 1, 0, 0, 0, 500, DateTimeKind::Utc), "D7 FF 77 35 94 00 5F EE 66 00"},
        {DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc), "C7 0C FF 00 00 00 00 FF FF FF FF FF FF FF FF"},
        // 2106-02-07T06:28:15 is the last 32-bit second; one later takes the 64-bit form.
        {DateTime(2106, 2, 7, 6, 28, 15, DateTimeKind::Utc), "D6 FF FF FF FF FF"},
        {DateTime(2106, 2, 7, 6, 28, 16, DateTimeKind::Utc), "D7 FF 00 00 00 01 00 00 00 00"},
        // 2514-05-30T01:53:04 needs 35 bits of seconds: the 96-bit form.
        {DateTime(2514, 5, 30, 1, 53, 3, DateTimeKind::Utc), "D7 FF 00 00 00 03 FF FF FF FF"},
        {DateTime(2514, 5, 30, 1, 53, 4, DateTimeKind::Utc), "C7 0C FF 00 00 00 00 00 00 00 04 00 00 00 00"},
        // Unspecified is taken as UTC as it stands.
        {DateTime(2021, 1, 1), "D6 FF 5F EE 66 00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written([&](auto& w) { w.WriteTimestamp(c.value); }), c.hex) << c.value.ToString();
        const auto rBytes = Hex(c.hex);
        MessagePackReader r(rBytes);
        const DateTime back = r.ReadTimestamp();
        // Ticks and kind are checked apart, because an unspecified input comes back as Utc with
        // the same ticks.
        EXPECT_EQ(back.Ticks(), c.value.Ticks());
        EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
        EXPECT_TRUE(r.End());
    }
}

TEST(MessagePackWriter, LocalTimestampIsWrittenAsUtc) {
    // The time zone belongs to the whole process, so it is put back at the end for the tests that
    // follow. The text is copied because setenv may invalidate what getenv returned; afterwards
    // old serves only to tell an unset variable from an empty one.
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library take in the changed variable before a local time is converted. In
    // December this zone is five hours behind UTC, so 19:00 becomes midnight of the next day.
    tzset();
    const DateTime local(2020, 12, 31, 19, 0, 0, DateTimeKind::Local); // 2021-01-01T00:00:00Z
    EXPECT_EQ(Written([&](auto& w) { w.WriteTimestamp(local); }), "D6 FF 5F EE 66 00");
    const auto rBytes = Hex("D6 FF 5F EE 66 00");
    MessagePackReader r(rBytes);
    const DateTime back = r.ReadTimestamp();
    // The expected value has no kind set, so this compares the point in time alone; the kind gets
    // its own check.
    EXPECT_EQ(back, DateTime(2021, 1, 1));
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST(MessagePackReader, AcceptsEveryIntegerFormThatFits) {
    // Each row is the number 5 in another width or signedness. What counts is whether the value
    // fits the target, so even the eight-byte forms are accepted by ReadInt32.
    for (const char* hex : {"05", "CC 05", "CD 00 05", "CE 00 00 00 05", "CF 00 00 00 00 00 00 00 05", "D0 05",
                            "D1 00 05", "D2 00 00 00 05", "D3 00 00 00 00 00 00 00 05"}) {
        const auto rBytes = Hex(hex);
        MessagePackReader r(rBytes);
        EXPECT_EQ(r.ReadInt32(), 5) << hex;
    }
    // D1 FF 38 is -200, whose low byte is 38. Only negative values are cut like this: a positive
    // one above 255 is refused as an overflow, as the CD 01 00 row of the failure table shows.
    const auto bBytes = Hex("FF D1 FF 38 CC FF");
    MessagePackReader b(bBytes);
    EXPECT_EQ(b.ReadByte(), 255); // -1 gives its low byte
    EXPECT_EQ(b.ReadByte(), 0x38);
    EXPECT_EQ(b.ReadByte(), 255);
    // ReadFloat32 converts from other number forms too. The bytes hold a float64 1.5, the one-byte
    // integer 5, an int8 -2 and a float32 2.5, in that order.
    const auto fBytes = Hex("CB 3F F8 00 00 00 00 00 00 05 D0 FE CA 40 20 00 00");
    MessagePackReader f(fBytes);
    EXPECT_EQ(f.ReadFloat32(), 1.5f);
    EXPECT_EQ(f.ReadFloat32(), 5.0f);
    EXPECT_EQ(f.ReadFloat32(), -2.0f);
    EXPECT_EQ(f.ReadFloat32(), 2.5f);
    // CF is an unsigned form, yet ReadInt64 accepts it while the top bit is clear, and this is the
    // largest such value.
    const auto lBytes = Hex("CF 7F FF FF FF FF FF FF FF");
    MessagePackReader l(lBytes);
    EXPECT_EQ(l.ReadInt64(), std::numeric_limits<int64_t>::max());
}

TEST(MessagePackReader, StringsBinsAndKeys) {
    // Nil gives an empty optional while A0 gives a present string of length zero. The later
    // strings use wider length fields than they need, which the reader accepts although the writer
    // would not produce them.
    const auto rBytes = Hex("C0 A0 A2 68 69 D9 02 68 69 DA 00 01 61 DB 00 00 00 01 62");
    MessagePackReader r(rBytes);
    EXPECT_FALSE(r.ReadString().has_value());
    EXPECT_EQ(r.ReadString(), std::optional<std::string>(""));
    EXPECT_EQ(r.ReadString(), std::optional<std::string>("hi"));
    EXPECT_EQ(r.ReadString(), std::optional<std::string>("hi"));
    EXPECT_EQ(r.ReadString(), std::optional<std::string>("a"));
    EXPECT_EQ(r.ReadString(), std::optional<std::string>("b"));
    // Malformed UTF-8 decodes to U+FFFD, one per maximal subpart.
    const auto badBytes = Hex("A4 61 FF E2 82");
    // FF cannot start a UTF-8 sequence and gives one replacement character. E2 82 begins a
    // three-byte sequence that the end of the string cuts off, and the two bytes together give one
    // more.
    MessagePackReader bad(badBytes);
    EXPECT_EQ(bad.ReadString(), std::optional<std::string>("a\xEF\xBF\xBD\xEF\xBF\xBD"));
    // bin reads bin8/16/32, fixstr, str16 and str32, but refuses str8.
    const auto binsBytes = Hex("C0 C4 00 C4 01 07 C5 00 01 08 C6 00 00 00 01 09 A1 61 DA 00 01 62 DB 00 00 00 01 63");
    MessagePackReader bins(binsBytes);
    EXPECT_FALSE(bins.ReadBytes().has_value());
    EXPECT_EQ(bins.ReadBytes()->size(), 0u);
    EXPECT_EQ(*bins.ReadBytes(), std::vector<uint8_t>{7});
    EXPECT_EQ(*bins.ReadBytes(), std::vector<uint8_t>{8});
    EXPECT_EQ(*bins.ReadBytes(), std::vector<uint8_t>{9});
    EXPECT_EQ(*bins.ReadBytes(), std::vector<uint8_t>{'a'});
    EXPECT_EQ(*bins.ReadBytes(), std::vector<uint8_t>{'b'});
    EXPECT_EQ(*bins.ReadBytes(), std::vector<uint8_t>{'c'});
    const auto keysBytes = Hex("A1 6B D9 01 6B C0");
    MessagePackReader keys(keysBytes);
    // ReadKey advances on each call, so this line consumes A1 6B and the next one reads the second
    // key, D9 01 6B. Unlike ReadBytes it takes the D9 form, and nil comes back as an empty key.
    EXPECT_EQ(keys.ReadKey().size(), 1u);
    EXPECT_EQ(keys.ReadKey()[0], 'k');
    EXPECT_TRUE(keys.ReadKey().empty());
}

TEST(MessagePackReader, SkipConsumesWholeValues) {
    const auto bytes = Hex(
        "83 A1 61 92 01 81 A1 62 C4 02 00 00 A1 63 D7 FF 00 00 00 00 00 00 00 00 C0 DC 00 02 CB 00 00 00 00 00 00 00 00 "
        "A0 07");
    // The map has three entries: "a" with an array that holds 1 and a map with a binary value, "c"
    // with an eight-byte extension, and a nil key with an array of a float64 and an empty string.
    // One Skip has to take all of it; a miscounted length or child would leave the cursor
    // somewhere other than on the final 07.
    MessagePackReader r(bytes);
    r.Skip();
    EXPECT_EQ(r.ReadInt32(), 7);
    EXPECT_TRUE(r.End());
    // A deep nest is skipped without recursion.
    std::vector<uint8_t> deep(100000, 0x91);
    // Each 0x91 opens an array of one element, so this 1 lies 100 000 levels down. A skip with one
    // stack frame per level could exhaust the stack here.
    deep.push_back(0x01);
    MessagePackReader d(deep);
    d.Skip();
    EXPECT_TRUE(d.End());
}

// Runs f on a reader over bytes and returns the text of the serialization exception it throws, or
// a fixed text if it throws none. kind is written only on a throw, so the caller has to initialise
// it. Other exception types pass through.
template <class F>
std::string ErrorOf(const std::vector<uint8_t>& bytes, F f, MessagePackErrorKind* kind = nullptr) {
    MessagePackReader r(bytes);
    try {
        f(r);
    } catch (const MessagePackSerializationException& e) {
        if (kind) *kind = e.Kind();
        return e.what();
    }
    return "<no error>";
}

TEST(MessagePackReader, FailuresAndTheirTexts) {
    struct Case {
        const char* hex;
        std::function<void(MessagePackReader&)> read;
        MessagePackErrorKind kind;
        const char* message; // null: only the kind is fixed
    };
    const auto end = MessagePackErrorKind::EndOfData;
    const auto code = MessagePackErrorKind::UnexpectedCode;
    // An unexpected-code message gives the leading byte in decimal, such as A1 = 161, and the name
    // of its format. The overflow rows lie one past the limit: CE 80 00 00 00 is 2147483648 for
    // int32, CD 01 00 is 256 for a byte. A timestamp needs both extension type FF, which is -1,
    // and a length of 4, 8 or 12, hence the rows with type 1, length 2 and length 5. Oversized
    // counts fail at the header, before a caller could loop or allocate by them.
    const Case cases[] = {
        {"", [](auto& r) { (void)r.ReadInt32(); }, end, "Unexpected end of msgpack data."},
        {"CD 01", [](auto& r) { (void)r.ReadInt32(); }, end, nullptr},
        {"A3 61 62", [](auto& r) { (void)r.ReadString(); }, end, nullptr},
        {"C4 05 01", [](auto& r) { (void)r.ReadBytes(); }, end, nullptr},
        // A map of 3 entries needs at least 6 bytes; an array of 3 at least 3.
        {"83 01 02 03 04 05", [](auto& r) { (void)r.ReadMapHeader(); }, end, nullptr},
        {"DF FF FF FF FF 00", [](auto& r) { (void)r.ReadMapHeader(); }, end, nullptr},
        {"93 01 02", [](auto& r) { (void)r.ReadArrayHeader(); }, end, nullptr},
        {"DD 7F FF FF FF", [](auto& r) { (void)r.ReadArrayHeader(); }, end, nullptr},
        {"A1 31", [](auto& r) { (void)r.ReadInt32(); }, code, "Unexpected msgpack code 161 (fixstr) encountered."},
        {"C0", [](auto& r) { (void)r.ReadInt32(); }, code, "Unexpected msgpack code 192 (nil) encountered."},
        {"C0", [](auto& r) { (void)r.ReadBool(); }, code, "Unexpected msgpack code 192 (nil) encountered."},
        {"C0", [](auto& r) { (void)r.ReadFloat32(); }, code, "Unexpected msgpack code 192 (nil) encountered."},
        {"C0", [](auto& r) { (void)r.ReadTimestamp(); }, code, "Unexpected msgpack code 192 (nil) encountered."},
        {"01", [](auto& r) { (void)r.ReadBool(); }, code, "Unexpected msgpack code 1 (positive fixint) encountered."},
        {"C3", [](auto& r) { (void)r.ReadInt32(); }, code, "Unexpected msgpack code 195 (true) encountered."},
        {"92 01 02", [](auto& r) { (void)r.ReadMapHeader(); }, code, "Unexpected msgpack code 146 (fixarray) encountered."},
        {"01", [](auto& r) { (void)r.ReadKey(); }, code, "Unexpected msgpack code 1 (positive fixint) encountered."},
        {"D9 01 61", [](auto& r) { (void)r.ReadBytes(); }, code, "Unexpected msgpack code 217 (str 8) encountered."},
        {"C1", [](auto& r) { r.Skip(); }, code, "Unexpected msgpack code 193 (never used) encountered."},
        {"CE 80 00 00 00", [](auto& r) { (void)r.ReadInt32(); }, MessagePackErrorKind::Overflow,
         "Arithmetic operation resulted in an overflow."},
        {"CF 80 00 00 00 00 00 00 00", [](auto& r) { (void)r.ReadInt64(); }, MessagePackErrorKind::Overflow, nullptr},
        {"CD 01 00", [](auto& r) { (void)r.ReadByte(); }, MessagePackErrorKind::Overflow, nullptr},
        {"D6 01 00 00 00 00", [](auto& r) { (void)r.ReadTimestamp(); }, MessagePackErrorKind::InvalidExtension,
         "Extension TypeCode is invalid. typeCode: 1"},
        {"D5 FF 00 00", [](auto& r) { (void)r.ReadTimestamp(); }, MessagePackErrorKind::InvalidExtension, nullptr},
        {"C7 05 FF 00 00 00 00 00", [](auto& r) { (void)r.ReadTimestamp(); }, MessagePackErrorKind::InvalidExtension,
         nullptr},
        // Seconds far beyond year 9999.
        {"C7 0C FF 00 00 00 00 7F FF FF FF FF FF FF FF", [](auto& r) { (void)r.ReadTimestamp(); },
         MessagePackErrorKind::InvalidExtension, nullptr},
    };
    for (const auto& c : cases) {
        MessagePackErrorKind kind{};
        const std::string message = ErrorOf(Hex(c.hex), c.read, &kind);
        // The message is printed with the kind, so a read that did not throw at all can be told
        // from one that threw the wrong error.
        EXPECT_EQ(kind, c.kind) << c.hex << ": " << message;
        if (c.message) {
            EXPECT_EQ(message, c.message) << c.hex;
        }
    }
}

TEST(MessagePackReader, DepthStepsAreBoundedEvenWithTheNominalLimit) {
    const auto rBytes = Hex("00");
    MessagePackReader r(rBytes);
    EXPECT_EQ(r.DepthLimit(), MessagePackReader::HardDepthLimit);
    // Uses up exactly the allowed number of steps, none of which may throw; only the next one
    // does, and its text must name the limit. FAIL records a failure and returns, so it does not
    // end up in the catch block.
    for (int i = 0; i < MessagePackReader::HardDepthLimit; ++i) r.DepthStep();
    const std::string expected = "This msgpack sequence has an object graph that exceeds the maximum depth allowed of " +
                                 std::to_string(MessagePackReader::HardDepthLimit) + ".";
    try {
        r.DepthStep();
        FAIL();
    } catch (const MessagePackSerializationException& e) {
        EXPECT_EQ(e.what(), expected);
        EXPECT_EQ(e.Kind(), MessagePackErrorKind::DepthExceeded);
    }
}

} // namespace
} // namespace Halvrek::Wire

namespace Halvrek::Wire {
namespace {

TEST(MessagePackReader, Float64NarrowsToFloat32AsIeeeRoundingDoes) {
    struct Case {
        double in;
        float out;
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float max = std::numeric_limits<float>::max();
    // The largest float is 0x1.fffffep+127 and one step more would be 2^128. 0x1.ffffffp+127 is
    // exactly halfway, and the tie goes to the even side, which is infinity; 0x1.fffffefp+127 is
    // just below halfway and comes down to the largest float. 1e39 is far beyond both, so only its
    // sign survives.
    const Case cases[] = {
        {1.5, 1.5f},
        {1e39, inf},
        {-1e39, -inf},
        {std::numeric_limits<double>::max(), inf},
        {static_cast<double>(max), max},
        // Within half a step above the largest float: rounds down to it.
        {0x1.fffffefp+127, max},
        {-0x1.fffffefp+127, -max},
        {0x1.ffffffp+127, inf},
    };
    for (const Case& c : cases) {
        MessagePackWriter w;
        w.WriteFloat64(c.in);
        MessagePackReader r(w.Bytes());
        EXPECT_EQ(r.ReadFloat32(), c.out) << c.in;
    }
    MessagePackWriter w;
    w.WriteFloat64(std::numeric_limits<double>::quiet_NaN());
    MessagePackReader r(w.Bytes());
    // NaN is unequal to itself, so a row in the table above could not check it.
    EXPECT_TRUE(std::isnan(r.ReadFloat32()));
}

TEST(MessagePackReader, ElementsOfOneMessageAreBounded) {
    // One header over the budget: refused before anything is read.
    std::vector<uint8_t> nils{0xDD, 0x00, 0x30, 0x00, 0x00};  // array32 of 3 145 728
    // The announced nils are really present, so the check for too little data cannot fire first
    // and the refusal has to come from the budget.
    nils.resize(nils.size() + 0x300000, 0xC0);
    EXPECT_EQ(ErrorOf(nils, [](auto& reader) { (void)reader.ReadArrayHeader(); }),
              fmt::format("This msgpack sequence holds more than the {} arrays and map elements a message may have.",
                          MessagePackReader::ElementBudget));
    // Many small containers add up: 800 000 maps of one entry each inside one array.
    std::vector<uint8_t> maps{0xDD, 0x00, 0x0C, 0x35, 0x00};  // array32 of 800 000
    for (int i = 0; i < 800000; ++i) maps.insert(maps.end(), {0x81, 0x00, 0xC0});
    // The array header alone stays within the budget, since 800 000 is less than the 1 048 576
    // accepted at the end of this test. The refusal therefore has to come from a total that keeps
    // growing from one map header to the next, even though each map is finished before the next
    // begins.
    MessagePackReader r(maps);
    MessagePackErrorKind kind{};
    try {
        const uint32_t n = r.ReadArrayHeader();
        for (uint32_t i = 0; i < n; ++i) {
            (void)r.ReadMapHeader();
            // One skip takes the key and the other the value, which leaves the cursor on the code
            // of the next map.
            r.Skip();
            r.Skip();
        }
        FAIL() << "read past the budget";
    } catch (const MessagePackSerializationException& e) {
        kind = e.Kind();
    }
    EXPECT_EQ(kind, MessagePackErrorKind::InvalidData);
    // Below the budget a large message still reads.
    std::vector<uint8_t> fine{0xDD, 0x00, 0x10, 0x00, 0x00};  // 1 048 576 nils
    // One nil for each announced element after the five header bytes, so the size check on the
    // header passes as well.
    fine.resize(fine.size() + 0x100000, 0xC0);
    MessagePackReader ok(fine);
    EXPECT_EQ(ok.ReadArrayHeader(), 0x100000u);
}

} // namespace
} // namespace Halvrek::Wire
