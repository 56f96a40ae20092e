/*
 * Carries the details of the requested play as plain values: a card code, a slot, a target
 * position and a free-card mark.
 */
#pragma once
// A tutorial step asks for a card to be played. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventApplyCardTutorial : SimKit::SimEventOf<EventApplyCardTutorial> {
    // Must match the struct's place in BattleEventTypes, counted from 0.
    static constexpr int32_t ID = 29;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 179;

    // Empty in a newly created event, as CreateEvent sets no fields.
    std::string Code{};
    int32_t SlotID{};
    SimKit::FixedVector3 TargetPosition{};
    SimKit::FrameBool IsFreeCard{};

    // Lists the members in declaration order; a new member needs its own entry here.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &EventApplyCardTutorial::Code},
        SimKit::Field{"SlotID", &EventApplyCardTutorial::SlotID},
        SimKit::Field{"TargetPosition", &EventApplyCardTutorial::TargetPosition},
        SimKit::Field{"IsFreeCard", &EventApplyCardTutorial::IsFreeCard},
    };
};

}  // namespace Halvrek::Systems
