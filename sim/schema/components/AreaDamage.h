#pragma once
// A hit on everything within a radius: the fields of Damage, in the same order, then Radius.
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
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/DamageImpulseType.h"
#include "sim/schema/components/DamageType.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"
#include "sim/schema/components/RoshamboModifier.h"

namespace Halvrek::Systems {

struct AreaDamage {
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
    SimKit::FixedPoint Radius;

    [[nodiscard]] SimKit::FrameListPtr<CardType> KillTypes() const { return KillTypesPtr; }
    void KillTypes(SimKit::FrameListPtr<CardType> list) { KillTypesPtr = list; }
    [[nodiscard]] SimKit::FrameListPtr<RoshamboModifier> RoshamboModifiers() const {
        return RoshamboModifiersPtr;
    }
    void RoshamboModifiers(SimKit::FrameListPtr<RoshamboModifier> list) { RoshamboModifiersPtr = list; }

    // Every field but Radius; the list handles are copied as handles, so the result shares the lists.
    explicit operator Damage() const;

    void ClearPointers() { ClearListHandles(*this); }

    bool operator==(const AreaDamage&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1447); }

    static constexpr auto Fields = std::tuple{
        SimKit::Field{"ImpulseType", &AreaDamage::ImpulseType},
        SimKit::Field{"DamageType", &AreaDamage::DamageType},
        SimKit::Field{"IdTeamOwner", &AreaDamage::IdTeamOwner},
        SimKit::Field{"SourceTroopEntityIndex", &AreaDamage::SourceTroopEntityIndex},
        SimKit::Field{"DestroyArmor", &AreaDamage::DestroyArmor},
        SimKit::Field{"IsBerserk", &AreaDamage::IsBerserk},
        SimKit::Field{"IsCritical", &AreaDamage::IsCritical},
        SimKit::Field{"IsFirstStrike", &AreaDamage::IsFirstStrike},
        SimKit::Field{"IsOverTime", &AreaDamage::IsOverTime},
        SimKit::Field{"KillTypes", &AreaDamage::KillTypesPtr},
        SimKit::Field{"RoshamboModifiers", &AreaDamage::RoshamboModifiersPtr},
        SimKit::Field{"SourceCard", &AreaDamage::SourceCard},
        SimKit::Field{"Owner", &AreaDamage::Owner},
        SimKit::Field{"ArmorPiercingPercent", &AreaDamage::ArmorPiercingPercent},
        SimKit::Field{"ProjectileSpeed", &AreaDamage::ProjectileSpeed},
        SimKit::Field{"StunDuration", &AreaDamage::StunDuration},
        SimKit::Field{"Value", &AreaDamage::Value},
        SimKit::Field{"ValueModifier", &AreaDamage::ValueModifier},
        SimKit::Field{"Radius", &AreaDamage::Radius},
    };
};

struct AreaDamage_Prototype : StructPrototype<AreaDamage_Prototype, AreaDamage> {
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
    SimKit::FixedPoint Radius;

    static constexpr auto Fields = std::tuple{
        SimKit::Field{"ImpulseType", &AreaDamage_Prototype::ImpulseType},
        SimKit::Field{"DamageType", &AreaDamage_Prototype::DamageType},
        SimKit::Field{"IdTeamOwner", &AreaDamage_Prototype::IdTeamOwner},
        SimKit::Field{"SourceTroopEntityIndex", &AreaDamage_Prototype::SourceTroopEntityIndex},
        SimKit::Field{"DestroyArmor", &AreaDamage_Prototype::DestroyArmor},
        SimKit::Field{"IsBerserk", &AreaDamage_Prototype::IsBerserk},
        SimKit::Field{"IsCritical", &AreaDamage_Prototype::IsCritical},
        SimKit::Field{"IsFirstStrike", &AreaDamage_Prototype::IsFirstStrike},
        SimKit::Field{"IsOverTime", &AreaDamage_Prototype::IsOverTime},
        SimKit::Field{"KillTypes", &AreaDamage_Prototype::KillTypes},
        SimKit::Field{"RoshamboModifiers", &AreaDamage_Prototype::RoshamboModifiers},
        SimKit::Field{"SourceCard", &AreaDamage_Prototype::SourceCard},
        SimKit::Field{"Owner", &AreaDamage_Prototype::Owner},
        SimKit::Field{"ArmorPiercingPercent", &AreaDamage_Prototype::ArmorPiercingPercent},
        SimKit::Field{"ProjectileSpeed", &AreaDamage_Prototype::ProjectileSpeed},
        SimKit::Field{"StunDuration", &AreaDamage_Prototype::StunDuration},
        SimKit::Field{"Value", &AreaDamage_Prototype::Value},
        SimKit::Field{"ValueModifier", &AreaDamage_Prototype::ValueModifier},
        SimKit::Field{"Radius", &AreaDamage_Prototype::Radius},
    };
};

}  // namespace Halvrek::Systems
