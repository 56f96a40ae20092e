#pragma once
// A projectile hit, right after its ranged-hit event. Raised on all frames, predicted ones too.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::Systems {

struct EventProjectileHit : SimKit::SimEventOf<EventProjectileHit> {
    static constexpr int32_t ID = 13;
    static constexpr SimKit::SimEventFlags Flags =
        SimKit::SimEventFlags::Server | SimKit::SimEventFlags::Client;
    static constexpr int32_t HashSeed = 97;

    SimKit::EntityHandle Projectile{};
    SimKit::FixedVector3 Position{};

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Projectile", &EventProjectileHit::Projectile},
        SimKit::Field{"Position", &EventProjectileHit::Position},
    };
};

}  // namespace Halvrek::Systems
