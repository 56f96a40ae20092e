#pragma once
// A shield's health ran out. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventShieldDestroyed : SimKit::SimEventOf<EventShieldDestroyed> {
    static constexpr int32_t ID = 15;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 103;

    SimKit::EntityHandle EntityRef{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"EntityRef", &EventShieldDestroyed::EntityRef},
    };
};

}  // namespace Halvrek::Systems
