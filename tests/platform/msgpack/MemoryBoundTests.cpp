// The memory a message may build: empty maps are one byte each on the wire and a whole default record
// each in memory, so the reader charges what the formatters build against the input's size.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/OrderedMap.h"
#include "platform/msgpack/RecordFormatter.h"

// The heap this program holds, counted while a test asks: each block at its usable size plus a word of
// the allocator's own, the way memory is really spent.
namespace {
std::atomic<bool> heapCounting{false};
std::atomic<int64_t> heapLive{0};
std::atomic<int64_t> heapPeak{0};
void CountHeap(void* p, bool add) {
    if (!p || !heapCounting.load(std::memory_order_relaxed)) return;
    const auto bytes = static_cast<int64_t>(malloc_usable_size(p) + 16);
    const int64_t now = add ? heapLive.fetch_add(bytes) + bytes : heapLive.fetch_sub(bytes) - bytes;
    int64_t seen = heapPeak.load();
    while (now > seen && !heapPeak.compare_exchange_weak(seen, now)) {
    }
}
}  // namespace

void* operator new(size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    CountHeap(p, true);
    return p;
}
void operator delete(void* p) noexcept {
    CountHeap(p, false);
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    CountHeap(p, false);
    std::free(p);
}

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

// The most heap one decoding holds above what was held before it.
int64_t PeakHeapOf(const std::function<void()>& decode) {
    heapLive = 0;
    heapPeak = 0;
    heapCounting = true;
    try {
        decode();
    } catch (const MessagePackSerializationException&) {
    }
    heapCounting = false;
    return heapPeak.load();
}

std::vector<uint8_t> RepeatedArray(uint32_t count, const std::vector<uint8_t>& element) {
    MessagePackWriter w;
    w.WriteArrayHeader(count);
    std::vector<uint8_t> bytes = w.TakeBytes();
    for (uint32_t i = 0; i < count; ++i) bytes.insert(bytes.end(), element.begin(), element.end());
    return bytes;
}

// About 1 MB of each kind of hostile message: what it builds in memory, really allocated, stays within
// the stated allowance of the input's size, whether the reader refuses it or not.
TEST(MessagePackMemoryBound, WhatAMessageReallyAllocatesStaysWithinTheAllowance) {
    std::vector<uint8_t> text(1, 0xB0 | 16);  // a 16-letter text
    text.resize(17, 'x');
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::function<void(MessagePackReader&)> decode;
    };
    std::vector<Case> cases;
    cases.push_back({"empty maps as records", EmptyMaps(1'000'000), [](MessagePackReader& r) {
                         (void)Formatter<std::vector<Wide>>::Deserialize(r, SerializerOptions::Default());
                     }});
    cases.push_back({"empty arrays as lists", RepeatedArray(1'000'000, {0x90}), [](MessagePackReader& r) {
                         (void)Formatter<std::vector<std::vector<int32_t>>>::Deserialize(r, SerializerOptions::Default());
                     }});
    cases.push_back({"short texts", RepeatedArray(60'000, text), [](MessagePackReader& r) {
                         (void)Formatter<std::vector<std::string>>::Deserialize(r, SerializerOptions::Default());
                     }});
    cases.push_back({"nils as texts", RepeatedArray(1'000'000, {0xC0}), [](MessagePackReader& r) {
                         (void)Formatter<std::vector<std::optional<std::string>>>::Deserialize(r, SerializerOptions::Default());
                     }});
    {
        // Distinct long keys: the map's index holds each key a second time.
        MessagePackWriter w;
        const uint32_t n = 45'000;
        w.WriteMapHeader(n);
        for (uint32_t i = 0; i < n; ++i) {
            const std::string key = std::string(12, 'k') + std::to_string(10'000'000 + i);
            w.WriteString(std::string_view(key));
            w.WriteInt32(1);
        }
        cases.push_back({"distinct long keys", w.TakeBytes(), [](MessagePackReader& r) {
                             (void)Formatter<OrderedMap<std::string, int32_t>>::Deserialize(r, SerializerOptions::Default());
                         }});
    }
    for (const auto& c : cases) {
        const auto allowance =
            static_cast<int64_t>(MessagePackReader::MemoryPerInputByte * c.bytes.size() + MessagePackReader::MemoryFloor);
        const int64_t held = PeakHeapOf([&] {
            MessagePackReader r(c.bytes);
            c.decode(r);
        });
        EXPECT_LE(held, allowance) << c.what << ": " << c.bytes.size() << " bytes built " << held;
    }
}

}  // namespace
}  // namespace Halvrek::Wire
