#pragma once
// A troop took one damage, as the client shows it. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"
#include "sim/schema/components/DamageView.h"

namespace Halvrek::Systems {

struct EventTroopTakeDamage : SimKit::SimEventOf<EventTroopTakeDamage> {
    static constexpr int32_t ID = 4;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 53;

    SimKit::EntityHandle EntityRef{};
    DamageView View{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"EntityRef", &EventTroopTakeDamage::EntityRef},
        SimKit::Field{"View", &EventTroopTakeDamage::View},
    };
};

}  // namespace Halvrek::Systems
