#pragma once
// A bit set of N bits stored inline as ceil(N / 64) 64-bit words; bit b lives in word b / 64 under
// the mask 1 << (b % 64). Serialised as its words, lowest index first.
#include <array>
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/SimHash.h"

namespace Halvrek::Systems {

namespace Detail {
// Out of line: one body for every size.
bool SetBit(uint64_t* words, int32_t size, int32_t bit);
bool ClearBit(uint64_t* words, int32_t size, int32_t bit);
}

template <int32_t N, int32_t HashSeed>
struct FrameBitSet {
    static_assert(N > 0);
    static constexpr int32_t BitsSize = N;
    static constexpr int32_t WordCount = (N + 63) / 64;

    std::array<uint64_t, WordCount> Words{};

    // Out-of-range bits change nothing: they are refused with a logged error and false.
    bool Set(int32_t bit) { return Detail::SetBit(Words.data(), N, bit); }
    bool Clear(int32_t bit) { return Detail::ClearBit(Words.data(), N, bit); }
    // Unlike Set and Clear this does not report a bad bit: out of range reads as not set.
    [[nodiscard]] bool IsSet(int32_t bit) const {
        return bit >= 0 && bit < N && ((Words[static_cast<size_t>(bit) >> 6] >> (bit & 63)) & 1u) != 0;
    }

    // Value hash (never part of a checksum): the words in order, then the type's constant.
    [[nodiscard]] int32_t GetHash() const {
        int32_t h = 0;
        for (uint64_t w : Words) h = SimKit::SimHash::Combine(h, SimKit::SimHash::Of(static_cast<int64_t>(w)));
        return h + HashSeed;
    }
    bool operator==(const FrameBitSet&) const = default;

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Words", &FrameBitSet::Words}};
};

using BitSet6 = FrameBitSet<6, 1103>;
using BitSet128 = FrameBitSet<128, 1109>;
using BitSet256 = FrameBitSet<256, 1117>;
using BitSet512 = FrameBitSet<512, 1123>;
using BitSet1024 = FrameBitSet<1024, 1129>;
using BitSet2048 = FrameBitSet<2048, 1151>;
using BitSet4096 = FrameBitSet<4096, 1153>;

}  // namespace Halvrek::Systems
