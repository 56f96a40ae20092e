/*
 * Holds the slowdown values on the unit, in the same three fields that the projectile carries.
 * Since a launch copies them, a later change to the perk does not reach projectiles already in
 * flight. All fields are plain values, so the copy shares no list and has nothing to release.
 */
#pragma once
// Unit perk: copied into a SlowdownProjectile on every projectile the unit launches.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

// A field added here has an effect on hits only if SlowdownProjectile gets it too and the launch
// copies it.
struct SlowdownProjectilePerk {
    SimKit::FixedPoint AttackSpeedMultiplier;
    SimKit::FixedPoint Duration;
    SimKit::FixedPoint MoveSpeedMultiplier;

    static constexpr std::string_view TypeName = "SlowdownProjectilePerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1783); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AttackSpeedMultiplier", &SlowdownProjectilePerk::AttackSpeedMultiplier},
        SimKit::Field{"Duration", &SlowdownProjectilePerk::Duration},
        SimKit::Field{"MoveSpeedMultiplier", &SlowdownProjectilePerk::MoveSpeedMultiplier},
    };
};

// The derived class is passed to its own base, which can then reach the Fields table below without
// virtual calls.
class SlowdownProjectilePerk_Prototype : public ComponentPrototype<SlowdownProjectilePerk_Prototype, SlowdownProjectilePerk> {
public:
    SimKit::FixedPoint AttackSpeedMultiplier;
    SimKit::FixedPoint Duration;
    SimKit::FixedPoint MoveSpeedMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AttackSpeedMultiplier", &SlowdownProjectilePerk_Prototype::AttackSpeedMultiplier},
        SimKit::Field{"Duration", &SlowdownProjectilePerk_Prototype::Duration},
        SimKit::Field{"MoveSpeedMultiplier", &SlowdownProjectilePerk_Prototype::MoveSpeedMultiplier},
    };
};

extern template class ComponentPrototype<SlowdownProjectilePerk_Prototype, SlowdownProjectilePerk>;

}  // namespace Halvrek::Systems
