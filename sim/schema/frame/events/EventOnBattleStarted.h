#pragma once
// The countdown has run out and the battle runs. Verified frames only.
#include <cstdint>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventOnBattleStarted : SimKit::SimEventOf<EventOnBattleStarted> {
    static constexpr int32_t ID = 1;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 41;
};

}  // namespace Halvrek::Systems
