#pragma once
// Stateless battle queries. So far the end-of-battle statistics.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/components/BattleStatisticsInfo.h"

namespace Halvrek::Systems {

class BattleHelper {
public:
    // The statistics of a battle that ends with this result. Filled: the mode, the duration (the
    // battle length on a time-out, else the battle timer in whole seconds) and the map code. The
    // per-mode figures (flags, points, portals, towers, cards left) stay 0 out of 0 until the
    // armies, flags and buildings they count exist in the frame.
    [[nodiscard]] static BattleStatisticsInfo GetBattleStatisticsInfo(const SimKit::Frame& frame, const BattleResultInfo& result);
};

}  // namespace Halvrek::Systems
