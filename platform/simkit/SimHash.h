#pragma once
// Hash helpers: the 64-bit stream hash behind frame checksums, and the 32-bit field hashes that
// event hashes fold (h = h * 31 + field hash, wrapping).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"

namespace Halvrek::SimKit {

// Word-wise FNV-1a over little-endian 64-bit words, then an avalanche step. Each step
// h = (h ^ w) * p is a bijection of h and of w, so two streams of equal length that differ in any one
// word always give different results; the length is folded in at the end.
class StreamHash64 {
public:
    static constexpr uint64_t Offset = 0xcbf29ce484222325ull;
    static constexpr uint64_t Prime = 0x100000001b3ull;

    void AddWord(uint64_t w) {
        h_ = (h_ ^ w) * Prime;
        ++words_;
    }
    void AddBytes(const void* data, size_t size);
    [[nodiscard]] uint64_t Finish() const;

private:
    uint64_t h_ = Offset;
    uint64_t words_ = 0;
};

// Plain byte-wise FNV-1a 64 (standard test vectors apply), for texts and small keys.
[[nodiscard]] constexpr uint64_t Fnv1a64(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : text) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

// 32-bit field hashes used by event hashes.
struct SimHash {
    [[nodiscard]] static constexpr int32_t Combine(int32_t h, int32_t field) {
        return static_cast<int32_t>(static_cast<uint32_t>(h) * 31u + static_cast<uint32_t>(field));
    }
    [[nodiscard]] static constexpr int32_t Of(int32_t v) { return v; }
    [[nodiscard]] static constexpr int32_t Of(FrameBool v) { return v.Value; }
    [[nodiscard]] static constexpr int32_t Of(EntityHandle e) {
        return static_cast<int32_t>(static_cast<uint32_t>(e.Index) * 59209u + static_cast<uint32_t>(e.Version));
    }
    [[nodiscard]] static constexpr int32_t Of(int64_t v) {
        return static_cast<int32_t>(static_cast<uint32_t>(v) ^ static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
    }
    [[nodiscard]] static constexpr int32_t Of(FixedPoint v) { return Of(v.RawValue); }
    [[nodiscard]] static constexpr int32_t Of(FrameHeapRef r) { return static_cast<int32_t>(r.Value); }
    // Texts: the low half of FNV-1a 64 folded with the high half (stable across runs and machines).
    [[nodiscard]] static constexpr int32_t Of(std::string_view text) { return Of(static_cast<int64_t>(Fnv1a64(text))); }
};

}  // namespace Halvrek::SimKit
