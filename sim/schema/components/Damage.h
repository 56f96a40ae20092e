#pragma once
// A hit on one target, as attacks, spells, traps and projectiles build it and the damage signals pass it.
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/DamageImpulseType.h"
#include "sim/schema/components/DamageType.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"
#include "sim/schema/components/RoshamboModifier.h"

// The fields of a hit, in serialisation order, as (record, state type, state member, prototype type,
// name): Damage and AreaDamage (which adds Radius) declare and table their members from this one list.
#define HALVREK_DAMAGE_FIELDS(X, C)                                                                      \
    X(C, Systems::DamageImpulseType, ImpulseType, DamageImpulseType_Prototype, ImpulseType)              \
    X(C, Systems::DamageType, DamageType, DamageType_Prototype, DamageType)                              \
    X(C, int32_t, IdTeamOwner, int32_t, IdTeamOwner)                                                     \
    X(C, int32_t, SourceTroopEntityIndex, int32_t, SourceTroopEntityIndex)                               \
    X(C, SimKit::FrameBool, DestroyArmor, SimKit::FrameBool, DestroyArmor)                               \
    X(C, SimKit::FrameBool, IsBerserk, SimKit::FrameBool, IsBerserk)                                     \
    X(C, SimKit::FrameBool, IsCritical, SimKit::FrameBool, IsCritical)                                   \
    X(C, SimKit::FrameBool, IsFirstStrike, SimKit::FrameBool, IsFirstStrike)                             \
    X(C, SimKit::FrameBool, IsOverTime, SimKit::FrameBool, IsOverTime)                                   \
    X(C, SimKit::FrameListPtr<CardType>, KillTypesPtr, std::vector<CardType_Prototype>, KillTypes)       \
    X(C, SimKit::FrameListPtr<RoshamboModifier>, RoshamboModifiersPtr,                                   \
      std::vector<RoshamboModifier_Prototype>, RoshamboModifiers)                                        \
    X(C, AssetRefCardSettings, SourceCard, AssetRefCardSettings, SourceCard)                             \
    X(C, SimKit::EntityHandle, Owner, int32_t /* map entity reference */, Owner)                         \
    X(C, SimKit::FixedPoint, ArmorPiercingPercent, SimKit::FixedPoint, ArmorPiercingPercent)             \
    X(C, SimKit::FixedPoint, ProjectileSpeed, SimKit::FixedPoint, ProjectileSpeed)                       \
    X(C, SimKit::FixedPoint, StunDuration, SimKit::FixedPoint, StunDuration)                             \
    X(C, SimKit::FixedPoint, Value, SimKit::FixedPoint, Value)                                           \
    X(C, SimKit::FixedPoint, ValueModifier, SimKit::FixedPoint, ValueModifier)

#define HALVREK_DAMAGE_MEMBER(C, State, member, Prototype, name) State member{};
#define HALVREK_DAMAGE_FIELD(C, State, member, Prototype, name) SimKit::Field{#name, &C::member},
#define HALVREK_DAMAGE_PROTOTYPE_MEMBER(C, State, member, Prototype, name) Prototype name{};
#define HALVREK_DAMAGE_PROTOTYPE_FIELD(C, State, member, Prototype, name) SimKit::Field{#name, &C::name},

namespace Halvrek::Systems {

struct Damage {
    HALVREK_DAMAGE_FIELDS(HALVREK_DAMAGE_MEMBER, Damage)

    [[nodiscard]] SimKit::FrameListPtr<CardType> KillTypes() const { return KillTypesPtr; }
    void KillTypes(SimKit::FrameListPtr<CardType> list) { KillTypesPtr = list; }
    [[nodiscard]] SimKit::FrameListPtr<RoshamboModifier> RoshamboModifiers() const {
        return RoshamboModifiersPtr;
    }
    void RoshamboModifiers(SimKit::FrameListPtr<RoshamboModifier> list) { RoshamboModifiersPtr = list; }

    // A copy with a new Value whose two lists are new lists holding copies of the source's
    // elements in order (counter modifiers first, then kill types), each allocated with the source
    // count as capacity, or 8 for an empty source. A copied modifier still shares its card-type list.
    [[nodiscard]] static Damage CopyWithNewValue(SimKit::Frame& frame, const Damage& damage,
                                                 SimKit::FixedPoint value);

    void ClearPointers() { ClearListHandles(*this); }

    bool operator==(const Damage&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1439); }

    static constexpr auto Fields = SimKit::FieldTable{HALVREK_DAMAGE_FIELDS(HALVREK_DAMAGE_FIELD, Damage)};
};

struct Damage_Prototype : StructPrototype<Damage_Prototype, Damage> {
    HALVREK_DAMAGE_FIELDS(HALVREK_DAMAGE_PROTOTYPE_MEMBER, Damage_Prototype)

    static constexpr auto Fields = SimKit::FieldTable{HALVREK_DAMAGE_FIELDS(HALVREK_DAMAGE_PROTOTYPE_FIELD, Damage_Prototype)};
};

}  // namespace Halvrek::Systems
