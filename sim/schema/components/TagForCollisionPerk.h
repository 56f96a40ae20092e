/*
 * Carries the collision damage factor and its length on the unit, from where they pass to its
 * projectiles. The record has no spent flag or counter, in keeping with a perk that applies to
 * each launch.
 */
#pragma once
// Unit perk: copied into a TagForCollisionProjectile on every projectile the unit launches.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct TagForCollisionPerk {
    SimKit::FixedPoint DamageMultiplier;
    // A length, while TagForCollisionEffect::TimeDisable is an end time; the two cannot be copied
    // into each other without a clock time.
    SimKit::FixedPoint Duration;

    static constexpr std::string_view TypeName = "TagForCollisionPerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1801); }

    // Names and order match the prototype's table below.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &TagForCollisionPerk::DamageMultiplier},
        SimKit::Field{"Duration", &TagForCollisionPerk::Duration},
    };
};

class TagForCollisionPerk_Prototype : public ComponentPrototype<TagForCollisionPerk_Prototype, TagForCollisionPerk> {
public:
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint Duration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &TagForCollisionPerk_Prototype::DamageMultiplier},
        SimKit::Field{"Duration", &TagForCollisionPerk_Prototype::Duration},
    };
};

// Suppresses repeated instantiation; the program must define it once.
extern template class ComponentPrototype<TagForCollisionPerk_Prototype, TagForCollisionPerk>;

}  // namespace Halvrek::Systems
