#pragma once
// Shared perk operations: putting a perk component on a squad or on every unit of it, and combining
// a unit's strike modifiers into one record for every hit.
#include <string_view>
#include <type_traits>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Attack.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/RoshamboModifier.h"
#include "sim/schema/components/Squad.h"

namespace Halvrek::Systems {

class AttackSettings;

// The strike modifiers of one hit of one unit, built fresh for every evaluation.
struct PerkModifiers {
    SimKit::FixedPoint DamageValueModifier;  // the product of all damage factors of the hit
    SimKit::FixedPoint StunDuration;         // seconds of stun the hit inflicts
    bool IsCritical = false;
    bool IsFirstStrike = false;
};

struct PerkHelper {
    // A copy of perk on every unit of the squad's Units list now; a unit that has one keeps its own.
    template <class T>
    static void AddPerkToAllUnitsOfSquad(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, const T& perk) {
        const Squad* squad = frame.TryGetPointer<Squad>(squadEntity);
        if (squad == nullptr) return;
        const SimKit::FrameList<SimKit::EntityHandle> units = frame.ResolveList(squad->Units());
        for (int32_t i = 0; i < units.Count(); ++i) frame.Add(units.Get(i), perk);
    }
    template <class T>
    static void RemovePerkFromAllUnitsOfSquad(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) {
        const Squad* squad = frame.TryGetPointer<Squad>(squadEntity);
        if (squad == nullptr) return;
        const SimKit::FrameList<SimKit::EntityHandle> units = frame.ResolveList(squad->Units());
        for (int32_t i = 0; i < units.Count(); ++i) frame.Remove<T>(units.Get(i));
    }

    // Sets every field of the component from the record's field of the same name (numbers, flags,
    // texts); lists are the handler's to fill.
    template <class Record, class Component>
    static void CopySameNamed(const Record& record, Component& component) {
        Record copy = record;
        SimKit::ForEachFieldOf(component, [&](std::string_view to, auto& target) {
            SimKit::ForEachFieldOf(copy, [&](std::string_view from, auto& source) {
                if (to != from) return;
                using T = std::remove_cvref_t<decltype(target)>;
                using F = std::remove_cvref_t<decltype(source)>;
                if constexpr (std::is_assignable_v<T&, const F&>) target = source;
            });
        });
    }

    // The modifiers of one hit, consuming the once-only strike components and drawing from the
    // frame's random source in a fixed order: damage factors, critical draw, first strike, last
    // strike, charge first strike, first strike after charge, every-n-th attack, stun first strike,
    // then the stun.
    [[nodiscard]] static PerkModifiers GetUnitPerkModifiers(SimKit::Frame& frame, SimKit::EntityHandle unitEntity,
                                                            bool isMainDamage, bool isLastStrike);
    // 2.0 on a successful critical draw, else 1.0; no draw when the unit has no critical chance.
    [[nodiscard]] static SimKit::FixedPoint GetAttackCriticalHitDamageModifier(SimKit::Frame& frame, SimKit::EntityHandle unitEntity);
    // The unit's shared counter modifiers for a main attack; a new empty list otherwise.
    [[nodiscard]] static SimKit::FrameListPtr<RoshamboModifier> GetRoshamboModifiers(SimKit::Frame& frame, SimKit::EntityHandle unitEntity,
                                                                                    const AttackSettings& attackSettings);
    // The card types the unit's next hit kills outright: one draw and the kill component spent when it has one.
    [[nodiscard]] static SimKit::FrameListPtr<CardType> GetUnitKillTypes(SimKit::Frame& frame, SimKit::EntityHandle unitEntity);
    // The share of armour the hit ignores, in [0, 1].
    [[nodiscard]] static SimKit::FixedPoint GetArmorPiercingPercent(SimKit::Frame& frame, SimKit::EntityHandle unitEntity, const Attack& attack);
    // The factor of a collision hit on the target: its troop's collision tag, else 1.0.
    [[nodiscard]] static SimKit::FixedPoint GetCollisionValueModifier(SimKit::Frame& frame, SimKit::EntityHandle targetEntity);
};

}  // namespace Halvrek::Systems
