#pragma once
// A body died, with the impulse of the last damage it took. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"
#include "sim/schema/components/DamageImpulseType.h"

namespace Halvrek::Systems {

struct EventBodyDead : SimKit::SimEventOf<EventBodyDead> {
    static constexpr int32_t ID = 6;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 61;

    SimKit::EntityHandle EntityRef{};
    Systems::DamageImpulseType LastDamageImpulseType{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"EntityRef", &EventBodyDead::EntityRef},
        SimKit::Field{"LastDamageImpulseType", &EventBodyDead::LastDamageImpulseType},
    };
};

}  // namespace Halvrek::Systems
