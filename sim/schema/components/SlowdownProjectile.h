/*
 * Carries two factors and one duration on a projectile, to be split on impact between the
 * attack-speed and move-speed slowdown components. Those store an end time, while this record
 * stores a length, because the moment of impact is not known while the projectile is in flight.
 */
#pragma once
// Projectile passenger: slows what it hits.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct SlowdownProjectile {
    SimKit::FixedPoint AttackSpeedMultiplier;
    // One length serves both factors, so this record cannot give the two slowdowns different
    // durations.
    SimKit::FixedPoint Duration;
    SimKit::FixedPoint MoveSpeedMultiplier;

    static constexpr std::string_view TypeName = "SlowdownProjectile";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1973); }

    // Lists the same names in the same order as SlowdownProjectilePerk, which makes the two
    // records easy to compare field by field.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AttackSpeedMultiplier", &SlowdownProjectile::AttackSpeedMultiplier},
        SimKit::Field{"Duration", &SlowdownProjectile::Duration},
        SimKit::Field{"MoveSpeedMultiplier", &SlowdownProjectile::MoveSpeedMultiplier},
    };
};

class SlowdownProjectile_Prototype : public ComponentPrototype<SlowdownProjectile_Prototype, SlowdownProjectile> {
public:
    SimKit::FixedPoint AttackSpeedMultiplier;
    SimKit::FixedPoint Duration;
    SimKit::FixedPoint MoveSpeedMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AttackSpeedMultiplier", &SlowdownProjectile_Prototype::AttackSpeedMultiplier},
        SimKit::Field{"Duration", &SlowdownProjectile_Prototype::Duration},
        SimKit::Field{"MoveSpeedMultiplier", &SlowdownProjectile_Prototype::MoveSpeedMultiplier},
    };
};

extern template class ComponentPrototype<SlowdownProjectile_Prototype, SlowdownProjectile>;

}  // namespace Halvrek::Systems
