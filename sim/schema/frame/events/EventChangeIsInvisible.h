/*
 * Carries just the handle of the troop concerned; whether it vanished or reappeared is not part of
 * the event.
 */
#pragma once
// A troop's invisibility changed. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventChangeIsInvisible : SimKit::SimEventOf<EventChangeIsInvisible> {
    static constexpr int32_t ID = 20;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 131;

    SimKit::EntityHandle EntityRef{};

    // Has to stay below EntityRef, since an in-class static initializer can name just the members
    // declared above it.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"EntityRef", &EventChangeIsInvisible::EntityRef},
    };
};

}  // namespace Halvrek::Systems
