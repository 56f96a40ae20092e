// The memory a message may build: empty maps are one byte each on the wire and a whole default record
// each in memory, so the reader charges what the formatters build against the input's size.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::Wire {
namespace {

struct Wide {
    std::optional<std::string> a, b, c, d, e, f, g, h;
    static constexpr auto MessagePackKeys() { return MapRecord(Key<"a">(&Wide::a)); }
};

std::vector<uint8_t> EmptyMaps(uint32_t count) {
    MessagePackWriter w;
    w.WriteArrayHeader(count);
    std::vector<uint8_t> bytes = w.TakeBytes();
    bytes.resize(bytes.size() + count, 0x80);
    return bytes;
}

TEST(MessagePackMemoryBound, EmptyMapsBuildAtMostASmallMultipleOfTheirSize) {
    const std::vector<uint8_t> bytes = EmptyMaps(400000);  // 400 kB that would build 250 MB of records
    const uint64_t allowance = MessagePackReader::MemoryPerInputByte * bytes.size() + MessagePackReader::MemoryFloor;
    MessagePackReader r(bytes);
    std::string error;
    try {
        (void)Formatter<std::vector<Wide>>::Deserialize(r, SerializerOptions::Default());
    } catch (const MessagePackSerializationException& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("would build more than"), std::string::npos) << error;
    EXPECT_LE(r.Built(), allowance + sizeof(Wide) + sizeof(Wide));  // the charge that tripped it, at most
    EXPECT_LT(r.Position(), bytes.size()) << "refused before the end";

    // What a real message holds reads: a thousand records with a field each.
    std::vector<Wide> many(1000);
    for (auto& w : many) w.a = "value";
    const auto small = MessagePackSerializer::Serialize(many);
    MessagePackReader ok(small);
    EXPECT_EQ(Formatter<std::vector<Wide>>::Deserialize(ok, SerializerOptions::Default()).size(), 1000u);
    EXPECT_LE(ok.Built(), MessagePackReader::MemoryPerInputByte * small.size() + MessagePackReader::MemoryFloor);
}

}  // namespace
}  // namespace Halvrek::Wire
