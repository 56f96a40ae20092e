/*
 * Pairs an entity handle with a flag about releasing the body, and lists both in a field table.
 */
#pragma once
// A projectile reached the ground. Raised on all frames, predicted ones too.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventOnGrounded : SimKit::SimEventOf<EventOnGrounded> {
    static constexpr int32_t ID = 16;
    // Spells out Server and Client instead of taking SyncedEventFlags, as EventProjectileHit does;
    // both are raised on predicted frames too.
    static constexpr SimKit::SimEventFlags Flags =
        SimKit::SimEventFlags::Server | SimKit::SimEventFlags::Client;
    static constexpr int32_t HashSeed = 107;

    SimKit::EntityHandle EntityRef{};
    SimKit::FrameBool ReleaseBody{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"EntityRef", &EventOnGrounded::EntityRef},
        SimKit::Field{"ReleaseBody", &EventOnGrounded::ReleaseBody},
    };
};

}  // namespace Halvrek::Systems
