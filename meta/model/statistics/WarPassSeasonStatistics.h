#pragma once
#include <cstdint>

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

    friend bool operator==(const WarPassSeasonStatistics&, const WarPassSeasonStatistics&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameStatisticsModel
