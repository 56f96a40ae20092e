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

namespace Halvrek::Systems {

struct Damage {
    Systems::DamageImpulseType ImpulseType{};
    Systems::DamageType DamageType{};
    int32_t IdTeamOwner = 0;
    int32_t SourceTroopEntityIndex = 0;
    SimKit::FrameBool DestroyArmor;
    SimKit::FrameBool IsBerserk;
    SimKit::FrameBool IsCritical;
    SimKit::FrameBool IsFirstStrike;
    SimKit::FrameBool IsOverTime;
    SimKit::FrameListPtr<CardType> KillTypesPtr;
    SimKit::FrameListPtr<RoshamboModifier> RoshamboModifiersPtr;
    AssetRefCardSettings SourceCard;
    SimKit::EntityHandle Owner;
    SimKit::FixedPoint ArmorPiercingPercent;
    SimKit::FixedPoint ProjectileSpeed;
    SimKit::FixedPoint StunDuration;
    SimKit::FixedPoint Value;
    SimKit::FixedPoint ValueModifier;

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

    static constexpr auto Fields = std::tuple{
        SimKit::Field{"ImpulseType", &Damage::ImpulseType},
        SimKit::Field{"DamageType", &Damage::DamageType},
        SimKit::Field{"IdTeamOwner", &Damage::IdTeamOwner},
        SimKit::Field{"SourceTroopEntityIndex", &Damage::SourceTroopEntityIndex},
        SimKit::Field{"DestroyArmor", &Damage::DestroyArmor},
        SimKit::Field{"IsBerserk", &Damage::IsBerserk},
        SimKit::Field{"IsCritical", &Damage::IsCritical},
        SimKit::Field{"IsFirstStrike", &Damage::IsFirstStrike},
        SimKit::Field{"IsOverTime", &Damage::IsOverTime},
        SimKit::Field{"KillTypes", &Damage::KillTypesPtr},
        SimKit::Field{"RoshamboModifiers", &Damage::RoshamboModifiersPtr},
        SimKit::Field{"SourceCard", &Damage::SourceCard},
        SimKit::Field{"Owner", &Damage::Owner},
        SimKit::Field{"ArmorPiercingPercent", &Damage::ArmorPiercingPercent},
        SimKit::Field{"ProjectileSpeed", &Damage::ProjectileSpeed},
        SimKit::Field{"StunDuration", &Damage::StunDuration},
        SimKit::Field{"Value", &Damage::Value},
        SimKit::Field{"ValueModifier", &Damage::ValueModifier},
    };
};

struct Damage_Prototype : StructPrototype<Damage_Prototype, Damage> {
    DamageImpulseType_Prototype ImpulseType;
    DamageType_Prototype DamageType;
    int32_t IdTeamOwner = 0;
    int32_t SourceTroopEntityIndex = 0;
    SimKit::FrameBool DestroyArmor;
    SimKit::FrameBool IsBerserk;
    SimKit::FrameBool IsCritical;
    SimKit::FrameBool IsFirstStrike;
    SimKit::FrameBool IsOverTime;
    std::vector<CardType_Prototype> KillTypes;
    std::vector<RoshamboModifier_Prototype> RoshamboModifiers;
    AssetRefCardSettings SourceCard;
    int32_t Owner = 0;  // map entity reference
    SimKit::FixedPoint ArmorPiercingPercent;
    SimKit::FixedPoint ProjectileSpeed;
    SimKit::FixedPoint StunDuration;
    SimKit::FixedPoint Value;
    SimKit::FixedPoint ValueModifier;

    static constexpr auto Fields = std::tuple{
        SimKit::Field{"ImpulseType", &Damage_Prototype::ImpulseType},
        SimKit::Field{"DamageType", &Damage_Prototype::DamageType},
        SimKit::Field{"IdTeamOwner", &Damage_Prototype::IdTeamOwner},
        SimKit::Field{"SourceTroopEntityIndex", &Damage_Prototype::SourceTroopEntityIndex},
        SimKit::Field{"DestroyArmor", &Damage_Prototype::DestroyArmor},
        SimKit::Field{"IsBerserk", &Damage_Prototype::IsBerserk},
        SimKit::Field{"IsCritical", &Damage_Prototype::IsCritical},
        SimKit::Field{"IsFirstStrike", &Damage_Prototype::IsFirstStrike},
        SimKit::Field{"IsOverTime", &Damage_Prototype::IsOverTime},
        SimKit::Field{"KillTypes", &Damage_Prototype::KillTypes},
        SimKit::Field{"RoshamboModifiers", &Damage_Prototype::RoshamboModifiers},
        SimKit::Field{"SourceCard", &Damage_Prototype::SourceCard},
        SimKit::Field{"Owner", &Damage_Prototype::Owner},
        SimKit::Field{"ArmorPiercingPercent", &Damage_Prototype::ArmorPiercingPercent},
        SimKit::Field{"ProjectileSpeed", &Damage_Prototype::ProjectileSpeed},
        SimKit::Field{"StunDuration", &Damage_Prototype::StunDuration},
        SimKit::Field{"Value", &Damage_Prototype::Value},
        SimKit::Field{"ValueModifier", &Damage_Prototype::ValueModifier},
    };
};

}  // namespace Halvrek::Systems
