#pragma once
// A flag brought a whole win point. Raised on verified frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventFlagBroughtWinPoint : SimKit::SimEventOf<EventFlagBroughtWinPoint> {
    static constexpr int32_t ID = 25;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 157;

    SimKit::EntityHandle EntityRef{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"EntityRef", &EventFlagBroughtWinPoint::EntityRef},
    };
};

}  // namespace Halvrek::Systems
