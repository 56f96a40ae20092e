#pragma once
// What a troop's banner shows has changed. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventTroopBannerNeedUpdate : SimKit::SimEventOf<EventTroopBannerNeedUpdate> {
    static constexpr int32_t ID = 3;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 47;

    SimKit::EntityHandle EntityRef{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"EntityRef", &EventTroopBannerNeedUpdate::EntityRef},
    };
};

}  // namespace Halvrek::Systems
