#pragma once
// A spawn holder's zones after a change; the list lives in the raising frame's heap. Raised on verified
// frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FrameHeapRef.h"
#include "platform/simkit/SimEvent.h"
#include "sim/schema/components/BuildingZone.h"

namespace Halvrek::Systems {

struct EventOnSpawnHolderZonesChanged : SimKit::SimEventOf<EventOnSpawnHolderZonesChanged> {
    static constexpr int32_t ID = 28;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 173;

    SimKit::EntityHandle EntityRef{};
    SimKit::FrameListPtr<BuildingZone> Zones{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"EntityRef", &EventOnSpawnHolderZonesChanged::EntityRef},
        SimKit::Field{"Zones", &EventOnSpawnHolderZonesChanged::Zones},
    };
};

}  // namespace Halvrek::Systems
