#pragma once
// The tutorial locks (true) or unlocks the player's actions. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FrameBool.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventLockPlayerActionsTutorial : SimKit::SimEventOf<EventLockPlayerActionsTutorial> {
    static constexpr int32_t ID = 38;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 229;

    SimKit::FrameBool Status{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Status", &EventLockPlayerActionsTutorial::Status},
    };
};

}  // namespace Halvrek::Systems
