/*
 * Extends the source and target pair of a melee hit with a position, as a separate kind with its
 * own id.
 */
#pragma once
// A projectile hit a body. Raised on all frames, predicted ones too.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventBodyRangedHit : SimKit::SimEventOf<EventBodyRangedHit> {
    static constexpr int32_t ID = 12;
    // The same two flags as EventBodyMeleeHit, so handlers of either kind must expect events from
    // predicted frames.
    static constexpr SimKit::SimEventFlags Flags =
        SimKit::SimEventFlags::Server | SimKit::SimEventFlags::Client;
    static constexpr int32_t HashSeed = 89;

    SimKit::EntityHandle Source{};
    SimKit::EntityHandle Target{};
    // A fixed-point value stored in the event itself, so reading it needs no lookup of either
    // entity.
    SimKit::FixedVector3 Position{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Source", &EventBodyRangedHit::Source},
        SimKit::Field{"Target", &EventBodyRangedHit::Target},
        SimKit::Field{"Position", &EventBodyRangedHit::Position},
    };
};

}  // namespace Halvrek::Systems
