#pragma once
// The scans every settings lookup shares. Tables are nullable arrays of nullable records; a null
// table, or a null entry, is simply not there, so a lookup on a missing table gives its "not found"
// value instead of failing.
#include <cstdint>
#include <optional>
#include <vector>

#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::SettingsLookup {

// The first present entry for which `match` holds, in stored order.
template <class T, class Match>
[[nodiscard]] T* FindFirst(RecordArray<T>& table, Match&& match) {
    if (!table) return nullptr;
    for (auto& entry : *table)
        if (entry && match(*entry)) return entry.Get();
    return nullptr;
}
template <class T, class Match>
[[nodiscard]] const T* FindFirst(const RecordArray<T>& table, Match&& match) {
    return FindFirst(const_cast<RecordArray<T>&>(table), std::forward<Match>(match));
}

// The last present entry.
template <class T>
[[nodiscard]] const T* Last(const RecordArray<T>& table) {
    if (!table) return nullptr;
    for (auto it = table->rbegin(); it != table->rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

// The threshold walk of the level and arena tables: entry i at the first i whose next entry's
// threshold is above `value`, else the last entry. Below the second threshold (negatives included)
// this gives the first entry; a one-entry table always gives that entry.
template <class T>
[[nodiscard]] const T* WalkToThreshold(const RecordArray<T>& table, int32_t value, int32_t T::*threshold) {
    if (!table) return nullptr;
    const T* current = nullptr;
    for (const auto& entry : *table) {
        if (!entry) continue;
        if (current && value < (*entry).*threshold) return current;
        current = entry.Get();
    }
    return current;
}

// The first entry whose threshold is greater than `value`; the last entry when none is.
template <class T>
[[nodiscard]] const T* FirstAbove(const RecordArray<T>& table, int32_t value, int32_t T::*threshold) {
    if (const T* found = FindFirst(table, [&](const T& e) { return e.*threshold > value; })) return found;
    return Last(table);
}

// 32-bit arithmetic that wraps on overflow instead of being undefined, as the shared rules' integer
// arithmetic always has on both sides.
[[nodiscard]] constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr int32_t WrappingSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace Halvrek::SharedLogic::SettingsLookup
