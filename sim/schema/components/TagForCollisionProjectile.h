/*
 * Declares a two-value record and the component template that mirrors it, with the same field
 * names in the same order in both tables. The record carries data only: its one method hands it to
 * SchemaRecordHash, and whatever applies the tag has to read the values from here.
 */
#pragma once
// Projectile passenger: tags the troop of the body hit for collision damage.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct TagForCollisionProjectile {
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint Duration;

    static constexpr std::string_view TypeName = "TagForCollisionProjectile";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1997); }

    // The table has to follow the members, because a static member's initialiser sees only what is
    // declared above it. A member added without an entry here stays unseen by code that walks the
    // table.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &TagForCollisionProjectile::DamageMultiplier},
        SimKit::Field{"Duration", &TagForCollisionProjectile::Duration},
    };
};

class TagForCollisionProjectile_Prototype : public ComponentPrototype<TagForCollisionProjectile_Prototype, TagForCollisionProjectile> {
public:
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint Duration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &TagForCollisionProjectile_Prototype::DamageMultiplier},
        SimKit::Field{"Duration", &TagForCollisionProjectile_Prototype::Duration},
    };
};

extern template class ComponentPrototype<TagForCollisionProjectile_Prototype, TagForCollisionProjectile>;

}  // namespace Halvrek::Systems
