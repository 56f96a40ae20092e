#pragma once
// The battle is over: its result and statistics, for the client. Verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/SimEvent.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/components/BattleStatisticsInfo.h"

namespace Halvrek::Systems {

struct EventOnBattleEnded : SimKit::SimEventOf<EventOnBattleEnded> {
    static constexpr int32_t ID = 0;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 37;

    BattleResultInfo result;
    BattleStatisticsInfo statistics;

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"result", &EventOnBattleEnded::result},
                                                      SimKit::Field{"statistics", &EventOnBattleEnded::statistics}};
};

}  // namespace Halvrek::Systems
