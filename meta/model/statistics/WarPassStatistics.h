/*
 * Counts war pass purchases and keeps a list of per-season records. Look a season up first and
 * create it only when the lookup gives null: creation does not check for duplicates, and a second
 * record for the same season would stay hidden behind the first.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/statistics/WarPassSeasonStatistics.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameStatisticsModel {

class WarPassStatistics {
public:
    int32_t WarpassBoughtTimes = 0;
    RecordArray<WarPassSeasonStatistics> WarPassSeasonStatisticses = std::vector<Box<WarPassSeasonStatistics>>{};

    // The first entry with that season, or none.
    [[nodiscard]] WarPassSeasonStatistics* GetSeasonStatistics(int32_t seasonId) {
        // A null list is an error here, while an empty one simply has no match.
        if (!WarPassSeasonStatisticses) throw NullReferenceError("null season statistics list");
        for (auto& s : *WarPassSeasonStatisticses)
            if (s->SeasonId == seasonId) return s.Get();
        // Null tells the caller that the season has no record yet; nothing is created here.
        return nullptr;
    }
    // Appends without looking for an existing entry.
    WarPassSeasonStatistics& CreateSeasonStatistics(int32_t seasonId) {
        if (!WarPassSeasonStatisticses) throw NullReferenceError("null season statistics list");
        // emplace_back returns the new box, and dereferencing it gives the stored record, so
        // changes through the result reach the list. Its counters start at zero.
        return *WarPassSeasonStatisticses->emplace_back(WarPassSeasonStatistics(seasonId));
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"WarpassBoughtTimes">(&WarPassStatistics::WarpassBoughtTimes),
                         Key<"WarPassSeasonStatisticses">(&WarPassStatistics::WarPassSeasonStatisticses));
    }

    friend bool operator==(const WarPassStatistics&, const WarPassStatistics&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameStatisticsModel
