/*
 * Stores the settings of a spell's projectile: its delays, the area damage it carries and its
 * grounded flag. Speed and target are kept apart in StraightProjectileMotor, so changing the
 * flight does not touch this record. The prototype repeats the same fields, with the damage in
 * prototype form. The only behaviour here is clearing handles on removal and hashing.
 */
#pragma once
// A straight projectile of a spell: waits, flies, explodes once on arrival.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/AreaDamage.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

// Plain state with no timing logic: the delays are stored as they are and never counted down by
// this struct.
struct StraightProjectile {
    SimKit::FrameBool IsGrounded;
    AssetRefCardSettings CardSettings;
    SimKit::FixedPoint DelayDestroy;
    SimKit::FixedPoint DelayStart;
    // Nested by value, so each projectile has its own damage record that is copied along with it.
    Systems::AreaDamage Damage;

    static constexpr std::string_view TypeName = "StraightProjectile";

    // Hands over the whole record, nested Damage included, though no direct member here is
    // declared as a frame list handle.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // The component pointer is used at once and must not be null.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, StraightProjectile* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1979); }

    // Damage appears as a single entry, not as its separate parts.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsGrounded", &StraightProjectile::IsGrounded},
        SimKit::Field{"CardSettings", &StraightProjectile::CardSettings},
        SimKit::Field{"DelayDestroy", &StraightProjectile::DelayDestroy},
        SimKit::Field{"DelayStart", &StraightProjectile::DelayStart},
        SimKit::Field{"Damage", &StraightProjectile::Damage},
    };
};

class StraightProjectile_Prototype : public ComponentPrototype<StraightProjectile_Prototype, StraightProjectile> {
public:
    SimKit::FrameBool IsGrounded;
    AssetRefCardSettings CardSettings;
    SimKit::FixedPoint DelayDestroy;
    SimKit::FixedPoint DelayStart;
    // A prototype inside a prototype: it must be converted to AreaDamage, where the other members
    // have the component's own types.
    AreaDamage_Prototype Damage;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsGrounded", &StraightProjectile_Prototype::IsGrounded},
        SimKit::Field{"CardSettings", &StraightProjectile_Prototype::CardSettings},
        SimKit::Field{"DelayDestroy", &StraightProjectile_Prototype::DelayDestroy},
        SimKit::Field{"DelayStart", &StraightProjectile_Prototype::DelayStart},
        SimKit::Field{"Damage", &StraightProjectile_Prototype::Damage},
    };
};

// Base members are instantiated once for the program instead of in each including file.
extern template class ComponentPrototype<StraightProjectile_Prototype, StraightProjectile>;

}  // namespace Halvrek::Systems
