#pragma once
// Every client has reported ready; the countdown starts on the next tick. Verified frames only.
#include <cstdint>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventOnAllClientsReady : SimKit::SimEventOf<EventOnAllClientsReady> {
    static constexpr int32_t ID = 2;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 43;
};

}  // namespace Halvrek::Systems
