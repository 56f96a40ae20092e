// What a hostile message from a client really allocates when the server reads it.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "platform/msgpack/MessagePackSerializer.h"
#include "wire/messages/profile/BattleResultData.h"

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

namespace Halvrek::SharedLogic::Messages {
namespace {

// 2 MB of empty player records in a battle result (each a boxed record in a growing list): what is
// really allocated, the allocator's overhead counted, stays within the reader's stated allowance.
TEST(MessageMemory, ABattleResultOfEmptyPlayersStaysWithinTheReadersAllowance) {
    Wire::MessagePackWriter w;
    w.WriteMapHeader(1);
    w.WriteString("players");
    const uint32_t n = 2'000'000;
    w.WriteArrayHeader(n);
    std::vector<uint8_t> bytes = w.TakeBytes();
    bytes.resize(bytes.size() + n, 0x80);
    const auto allowance = static_cast<int64_t>(Wire::MessagePackReader::MemoryPerInputByte * bytes.size() +
                                                Wire::MessagePackReader::MemoryFloor);
    heapLive = 0;
    heapPeak = 0;
    heapCounting = true;
    try {
        (void)Wire::MessagePackSerializer::Deserialize<BattleResultData>(bytes);
    } catch (const Wire::MessagePackSerializationException&) {
    }
    heapCounting = false;
    EXPECT_LE(heapPeak.load(), allowance);
}

}  // namespace
}  // namespace Halvrek::SharedLogic::Messages
