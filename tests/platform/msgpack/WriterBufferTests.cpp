// The buffered writer's growth and the streaming form must give the very bytes of one plain write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/msgpack/MessagePackWriter.h"

namespace Halvrek::Wire {
namespace {

struct Collect final : MessagePackSink {
    std::vector<uint8_t> bytes;
    std::vector<size_t> blocks;
    void Consume(std::span<const uint8_t> b) override {
        bytes.insert(bytes.end(), b.begin(), b.end());
        blocks.push_back(b.size());
    }
};

// Items of every width, a string that crosses blocks, and one raw run longer than a block.
void WriteMix(MessagePackWriter& w, int rounds) {
    const std::vector<uint8_t> big(MessagePackWriter::StreamBlockSize + 37, 0xAB);
    for (int i = 0; i < rounds; ++i) {
        w.WriteMapHeader(static_cast<uint32_t>(i));
        w.WriteInt64(-static_cast<int64_t>(i) * 1'000'003);
        w.WriteUInt64(static_cast<uint64_t>(i) << 40);
        w.WriteString(std::string(static_cast<size_t>(i % 300), static_cast<char>('a' + i % 26)));
        w.WriteTimestamp(DateTime(2024, 1, 1, DateTimeKind::Utc).AddSeconds(i));
        w.WriteFloat64(i * 0.5);
        if (i % 97 == 0) w.WriteBinary(big);
    }
}

std::vector<uint8_t> Reference(int rounds) {
    MessagePackWriter w(1 << 20);  // never grows
    WriteMix(w, rounds);
    return w.TakeBytes();
}

TEST(WriterBuffer, GrowthAndStreamingGiveTheSameBytes) {
    for (int rounds : {0, 1, 20, 400}) {
        const auto expected = Reference(rounds);
        SCOPED_TRACE(rounds);

        MessagePackWriter grown;  // from nothing, through every growth step
        WriteMix(grown, rounds);
        EXPECT_EQ(grown.Size(), expected.size());
        EXPECT_EQ(grown.Bytes(), expected);

        Collect sink;
        MessagePackWriter streamed(sink);
        WriteMix(streamed, rounds);
        EXPECT_EQ(streamed.Size(), expected.size());
        streamed.Flush();
        EXPECT_EQ(sink.bytes, expected);
        for (size_t b : sink.blocks) EXPECT_GT(b, 0u);
    }
}

TEST(WriterBuffer, WritingGoesOnAfterTheBytesAreRead) {
    MessagePackWriter w;
    w.WriteString("first");
    EXPECT_EQ(w.Bytes().size(), 6u);
    w.WriteInt32(-200);
    w.WriteString(std::string(1000, 'x'));
    const auto bytes = w.TakeBytes();
    ASSERT_EQ(bytes.size(), 6u + 3u + 3u + 1000u);
    EXPECT_EQ(bytes[0], 0xA5);
    EXPECT_EQ(bytes[6], 0xD1);
    EXPECT_EQ(bytes[9], 0xDA);
    // Taken: the writer starts again empty.
    EXPECT_EQ(w.Size(), 0u);
    w.WriteNil();
    EXPECT_EQ(w.Bytes(), std::vector<uint8_t>{0xC0});
    w.Clear();
    EXPECT_TRUE(w.Bytes().empty());
}

}  // namespace
}  // namespace Halvrek::Wire
