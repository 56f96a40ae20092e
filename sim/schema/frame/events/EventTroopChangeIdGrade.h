#pragma once
// A troop's shown grade changed (berserk on or off). Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventTroopChangeIdGrade : SimKit::SimEventOf<EventTroopChangeIdGrade> {
    static constexpr int32_t ID = 5;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 59;

    SimKit::EntityHandle EntityRef{};
    int32_t IdGrade{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"EntityRef", &EventTroopChangeIdGrade::EntityRef},
        SimKit::Field{"IdGrade", &EventTroopChangeIdGrade::IdGrade},
    };
};

}  // namespace Halvrek::Systems
