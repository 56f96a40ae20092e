#pragma once
// Stateless battle queries: flag ownership and the end-of-battle statistics.
#include <cstdint>

#include "platform/simkit/Frame.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/components/BattleStatisticsInfo.h"
#include "sim/schema/components/Flag.h"

namespace Halvrek::Systems {

class BattleHelper {
public:
    // Whether the ally owns the flag; unless ignoreInvader, only when the flag is not contested, the
    // opponent is not inside and the capture is complete.
    [[nodiscard]] static bool IsFlagHasOwner(const Flag& flag, int32_t allyTeamId, int32_t opponentTeamId, bool ignoreInvader);
    // Counts every flag, and those owned by each player.
    static void GetFlagOwnersData(SimKit::Frame& frame, int32_t& amountFlags, int32_t& team0Flags, int32_t& team1Flags,
                                  bool ignoreInvader);

    // The statistics of a battle that ends with this result. The towers destroyed stay 0 out of 0
    // until the map settings carry the teams' tower lists.
    [[nodiscard]] static BattleStatisticsInfo GetBattleStatisticsInfo(SimKit::Frame& frame, const BattleResultInfo& result);
    static void GetFlagsStatistics(SimKit::Frame& frame, BattleStatisticsInfo& info);
    static void GetPointsStatistics(SimKit::Frame& frame, BattleStatisticsInfo& info);
    static void GetPortalsStatistics(SimKit::Frame& frame, BattleStatisticsInfo& info);
};

}  // namespace Halvrek::Systems
