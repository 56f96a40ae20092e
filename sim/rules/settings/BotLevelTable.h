#pragma once
// The difficulty lookup of the bot settings: the first entry of the level; when there is none (or
// the one found counts as empty), the first entry whose level equals the smallest absolute level of
// the table. That fallback is the entry nearest to level 0, whatever level was asked for; a table
// without such an entry (levels -1 and 2 only, for example) gives nullptr.
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Halvrek::Systems::BotLevelTable {

template <class T, class IsEmpty>
[[nodiscard]] const T* Find(const std::vector<T>& table, int32_t level, IsEmpty isEmpty) {
    for (const T& entry : table) {
        if (entry.Level == level) {
            if (!isEmpty(entry)) return &entry;
            break;
        }
    }
    if (table.empty()) return nullptr;
    int64_t nearest = -1;
    for (const T& entry : table) {
        const int64_t a = std::llabs(static_cast<int64_t>(entry.Level));
        if (nearest < 0 || a < nearest) nearest = a;
    }
    for (const T& entry : table) {
        if (entry.Level == nearest) return &entry;
    }
    return nullptr;
}

}  // namespace Halvrek::Systems::BotLevelTable
