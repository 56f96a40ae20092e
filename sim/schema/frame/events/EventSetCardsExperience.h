#pragma once
// The experience each card of an army earned; the list lives in the raising frame's heap. Raised on verified
// frames only.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FrameHeapRef.h"
#include "platform/simkit/SimEvent.h"
#include "sim/schema/components/CardExperience.h"

namespace Halvrek::Systems {

struct EventSetCardsExperience : SimKit::SimEventOf<EventSetCardsExperience> {
    static constexpr int32_t ID = 22;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 139;

    int32_t PlayerIndex{};
    SimKit::FrameListPtr<CardExperience> Cards{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"PlayerIndex", &EventSetCardsExperience::PlayerIndex},
        SimKit::Field{"Cards", &EventSetCardsExperience::Cards},
    };
};

}  // namespace Halvrek::Systems
