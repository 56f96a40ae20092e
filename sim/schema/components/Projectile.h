/*
 * Bundles a projectile's kind, card settings, launching unit, damage numbers and an embedded
 * damage record in one component. The authored class keeps the field names but uses prototype
 * types for the kind and the damage record, and an integer for the unit. OnRemoved passes to
 * ClearPointers, which works through the field table, as the hash does.
 */
#pragma once
// A ballistic projectile: an arrow or a shell, with the damage of its shot.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/ProjectileType.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Projectile {
    // The braces give a new record the value 0, Arrow, which is also what ProjectileType_Prototype
    // starts with.
    Systems::ProjectileType projectileType{};
    SimKit::FrameBool IsRollingAfterTouchdown;
    AssetRefCardSettings CardSettings;
    SimKit::EntityHandle UnitOwner;  // the launching unit
    SimKit::FixedPoint DamageRadius;
    SimKit::FixedPoint RollingDamage;
    // The type is qualified because the member takes the type's own name, which would otherwise
    // hide it inside the class.
    Systems::Damage Damage;

    static constexpr std::string_view TypeName = "Projectile";

    // No list handle is declared directly in this record. The call is for those inside Damage,
    // which ClearListHandles reaches by recursion when that type has a field table.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, Projectile* component) {
        component->ClearPointers(frame, entity);
    }

    // Ordinal order goes by character code: CardSettings, Damage, DamageRadius,
    // IsRollingAfterTouchdown, RollingDamage, UnitOwner and last projectileType, since a
    // lower-case p sorts after the capitals.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1901); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"projectileType", &Projectile::projectileType},
        SimKit::Field{"IsRollingAfterTouchdown", &Projectile::IsRollingAfterTouchdown},
        SimKit::Field{"CardSettings", &Projectile::CardSettings},
        SimKit::Field{"UnitOwner", &Projectile::UnitOwner},
        SimKit::Field{"DamageRadius", &Projectile::DamageRadius},
        SimKit::Field{"RollingDamage", &Projectile::RollingDamage},
        SimKit::Field{"Damage", &Projectile::Damage},
    };
};

class Projectile_Prototype : public ComponentPrototype<Projectile_Prototype, Projectile> {
public:
    ProjectileType_Prototype projectileType;
    SimKit::FrameBool IsRollingAfterTouchdown;
    AssetRefCardSettings CardSettings;
    int32_t UnitOwner = 0;  // map entity reference
    SimKit::FixedPoint DamageRadius;
    SimKit::FixedPoint RollingDamage;
    Damage_Prototype Damage;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"projectileType", &Projectile_Prototype::projectileType},
        SimKit::Field{"IsRollingAfterTouchdown", &Projectile_Prototype::IsRollingAfterTouchdown},
        SimKit::Field{"CardSettings", &Projectile_Prototype::CardSettings},
        SimKit::Field{"UnitOwner", &Projectile_Prototype::UnitOwner},
        SimKit::Field{"DamageRadius", &Projectile_Prototype::DamageRadius},
        SimKit::Field{"RollingDamage", &Projectile_Prototype::RollingDamage},
        SimKit::Field{"Damage", &Projectile_Prototype::Damage},
    };
};

extern template class ComponentPrototype<Projectile_Prototype, Projectile>;

}  // namespace Halvrek::Systems
