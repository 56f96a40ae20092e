#pragma once
// List shuffles and in-place update. The seeded shuffle is part of the shared rules (the daily shop
// offers), so it draws exactly as the peers do; the unseeded one is presentation only.
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "meta/model/random/MetaRandom.h"
#include "platform/msgpack/Formatter.h"

namespace Halvrek::SharedLogic::IListExtensions {

namespace Detail {
inline MetaRandom Unpredictable() {
    const auto ns = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return MetaRandom(static_cast<int32_t>(static_cast<uint64_t>(ns) ^ (static_cast<uint64_t>(ns) >> 32)));
}
} // namespace Detail

// Reproducible for a non-zero seed (the meta generator seeded with it); seed 0 is unpredictable.
template <class T>
void Shuffle(std::vector<T>& list, int32_t seed) {
    MetaRandom random = seed != 0 ? MetaRandom(seed) : Detail::Unpredictable();
    auto n = static_cast<int32_t>(list.size());
    while (n > 1) {
        const int32_t k = random.Next(n);
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}

template <class T>
void Shuffle(std::vector<T>& list) {
    MetaRandom random = Detail::Unpredictable();
    const auto n = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < n - 1; ++i) {
        const int32_t j = random.Next(i, n);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

// A present element at the index takes item's values and keeps its place (for a nullable holder, the
// held record is overwritten, so references to it stay valid); otherwise item is appended.
template <class T>
void UpdateExistingOrAddNew(std::vector<T>& list, const T& item, int32_t expectedIndex) {
    if (expectedIndex >= 0 && static_cast<size_t>(expectedIndex) < list.size()) {
        T& existing = list[static_cast<size_t>(expectedIndex)];
        if constexpr (Wire::BoxLike<T>) {
            if (existing.HasValue() && item.HasValue()) {
                *existing = *item;
                return;
            }
            if (existing.HasValue()) {
                existing = item;
                return;
            }
        } else {
            existing = item;
            return;
        }
    }
    list.push_back(item);
}

} // namespace Halvrek::SharedLogic::IListExtensions
