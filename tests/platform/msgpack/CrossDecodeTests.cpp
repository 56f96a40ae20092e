/*
 * Runs the same MessagePack bytes through msgpack-cxx and through this project's own reader, so a
 * fault shared by its writer and reader still shows. Written and the serializer supply the bytes.
 * The first test compares text dumps of both decodings, and the second compares timestamps as
 * nanoseconds since 1970.
 */
#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "tests/platform/msgpack/Hex.h"
#include "tests/platform/msgpack/MsgpackCxxDump.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/MessagePackWriter.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::Wire {
namespace {

using Testing::DumpCxx;
using Testing::DumpOurs;

struct Slot {
    std::optional<std::string> code;
    int32_t amount = 0;
    std::optional<std::vector<int32_t>> list;
    DateTime when;
    float ratio = 0;
    std::optional<std::vector<uint8_t>> state;
    static constexpr auto MessagePackKeys() {
        return MapRecord(Key<"code">(&Slot::code), Key<"amount">(&Slot::amount), Key<"list">(&Slot::list),
                         Key<"when">(&Slot::when), Key<"ratio">(&Slot::ratio), Key<"state">(&Slot::state));
    }
};

// Each call gets a fresh writer, so an example holds exactly the bytes f wrote.
std::vector<uint8_t> Written(const std::function<void(MessagePackWriter&)>& f) {
    MessagePackWriter w;
    f(w);
    return w.TakeBytes();
}

// Every example the writer produces decodes to the same structure in msgpack-cxx and in our reader.
TEST(CrossDecode, MsgpackCxxAgreesOnEveryExample) {
    std::vector<std::vector<uint8_t>> examples;
    // The values sit on both sides of the points where a wider integer form is needed: 127 fits
    // one byte, 128 does not, and -32 and -33 split the same way below zero.
    for (int64_t v : {0LL, 127LL, 128LL, 255LL, 256LL, 65535LL, 65536LL, 2147483647LL, 4294967295LL, 4294967296LL,
                      -1LL, -32LL, -33LL, -128LL, -129LL, -32768LL, -32769LL, -2147483648LL, -2147483649LL}) {
        examples.push_back(Written([&](auto& w) { w.WriteInt64(v); }));
    }
    examples.push_back(Written([](auto& w) { w.WriteInt32Fixed(1); }));
    examples.push_back(Written([](auto& w) { w.WriteUInt64Fixed(1); }));
    examples.push_back(Written([](auto& w) { w.WriteFloat32(1.0f); }));
    examples.push_back(Written([](auto& w) { w.WriteFloat64(-2.5); }));
    // 31 bytes is the longest text whose length fits in the header byte; 32 needs a separate
    // length byte and 300 a two-byte length.
    examples.push_back(Written([](auto& w) { w.WriteString(std::string(31, 'a')); }));
    examples.push_back(Written([](auto& w) { w.WriteString(std::string(32, 'b')); }));
    examples.push_back(Written([](auto& w) { w.WriteString(std::string(300, 'c')); }));
    examples.push_back(Written([](auto& w) { w.WriteBinary(std::vector<uint8_t>{}); }));
    examples.push_back(Written([](auto& w) { w.WriteBinary(std::vector<uint8_t>(300, 7)); }));
    // The last date is 2^34 seconds after 1970, the first that no longer fits the 34-bit seconds
    // of the 8-byte timestamp. Dates before 1970 need the 12-byte form, which has signed seconds.
    for (const DateTime& d : {DateTime(), DateTime(1970, 1, 1), DateTime(2021, 1, 1), DateTime(2021, 1, 1, 0, 0, 0, 500),
                              DateTime(1969, 12, 31, 23, 59, 59), DateTime(2514, 5, 30, 1, 53, 4)}) {
        examples.push_back(Written([&](auto& w) { w.WriteTimestamp(d); }));
    }
    Slot s;
    s.code = "c";
    s.amount = -40000;
    // Sixteen elements are one more than a one-byte array header can count.
    s.list = std::vector<int32_t>(16, 3);
    s.when = DateTime(2021, 1, 1, 0, 0, 0, 500, DateTimeKind::Utc);
    s.ratio = 0.25f;
    s.state = std::vector<uint8_t>{1, 2};
    examples.push_back(MessagePackSerializer::Serialize(s, SerializerOptions{}));
    examples.push_back(MessagePackSerializer::Serialize(Slot{}, SerializerOptions{}));
    examples.push_back(Testing::Hex("92 D2 00 00 00 01 A1 61"));
    examples.push_back(Testing::Hex("92 D2 00 00 00 17 80"));
    examples.push_back(Written([](auto& w) {
        // Sixteen entries likewise pass the one-byte map header's limit of 15.
        w.WriteMapHeader(16);
        for (int i = 0; i < 16; ++i) {
            w.WriteString(std::string(1, static_cast<char>('a' + i)));
            w.WriteNil();
        }
    }));
    for (const auto& bytes : examples) {
        EXPECT_EQ(DumpCxx(bytes), DumpOurs(bytes)) << Testing::ToHex(bytes);
    }
}

TEST(CrossDecode, MsgpackCxxReadsOurTimestampsAsTheSameInstant) {
    using namespace std::chrono;
    // A signed 64-bit nanosecond count spans roughly the years 1677 to 2262, so the year 1 and
    // 2514 dates used above would overflow here.
    for (const DateTime& d : {DateTime(1970, 1, 1), DateTime(2021, 1, 1), DateTime(2021, 1, 1, 0, 0, 0, 500),
                              DateTime(1969, 12, 31, 23, 59, 59), DateTime(2106, 2, 7, 6, 28, 16)}) {
        const auto bytes = Written([&](auto& w) { w.WriteTimestamp(d); });
        msgpack::object_handle h = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const auto tp = h.get().as<system_clock::time_point>();
        const int64_t ns = duration_cast<nanoseconds>(tp.time_since_epoch()).count();
        // A tick is 100 ns: the 500 ms case adds 5,000,000 ticks, or 500,000,000 ns, and the 1969
        // case gives -1,000,000,000.
        EXPECT_EQ(ns, (d.Ticks() - DateTime::UnixEpochTicks) * 100) << d.ToString();
    }
}

} // namespace
} // namespace Halvrek::Wire
