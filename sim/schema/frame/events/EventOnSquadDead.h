/*
 * Describes the dead squad by code and team instead of an entity handle, so reading it needs no
 * entity lookup.
 */
#pragma once
// A squad died. Raised on verified frames only.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventOnSquadDead : SimKit::SimEventOf<EventOnSquadDead> {
    static constexpr int32_t ID = 23;
    static constexpr SimKit::SimEventFlags Flags = SimKit::SyncedEventFlags;
    static constexpr int32_t HashSeed = 149;

    std::string SquadCode{};
    int32_t teamID{};

    // Renaming a member breaks the pointer at compile time, but the quoted name beside it must be
    // changed by hand.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"SquadCode", &EventOnSquadDead::SquadCode},
        SimKit::Field{"teamID", &EventOnSquadDead::teamID},
    };
};

}  // namespace Halvrek::Systems
