/*
 * Carries the handle alone; where the trap stood and whom it caught are not in the event.
 */
#pragma once
// A trap fired. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventTrapTriggered : SimKit::SimEventOf<EventTrapTriggered> {
    // Differs from the ID of the other events declared here, and a new event needs an unused
    // number too.
    static constexpr int32_t ID = 19;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 127;

    SimKit::EntityHandle EntityRef{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"EntityRef", &EventTrapTriggered::EntityRef},
    };
};

}  // namespace Halvrek::Systems
