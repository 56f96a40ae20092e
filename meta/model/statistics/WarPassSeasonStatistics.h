#pragma once
#include <cstdint>
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameStatisticsModel {

class WarPassSeasonStatistics {
public:
    int32_t SeasonId = 0;
    int32_t WarTokensFromBattles = 0;
    int32_t WarTokensDoubledFromBattles = 0;
    int32_t WarpassLevelSkipCount = 0;

    // The wire reader also makes one without arguments (season 0) and fills it.
    WarPassSeasonStatistics() = default;
    explicit WarPassSeasonStatistics(int32_t seasonId) : SeasonId(seasonId) {}

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"SeasonId">(&WarPassSeasonStatistics::SeasonId),
                         Key<"WarTokensFromBattles">(&WarPassSeasonStatistics::WarTokensFromBattles),
                         Key<"WarTokensDoubledFromBattles">(&WarPassSeasonStatistics::WarTokensDoubledFromBattles),
                         Key<"WarpassLevelSkipCount">(&WarPassSeasonStatistics::WarpassLevelSkipCount));
    }

    friend bool operator==(const WarPassSeasonStatistics&, const WarPassSeasonStatistics&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameStatisticsModel
