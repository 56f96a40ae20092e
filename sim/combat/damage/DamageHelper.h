#pragma once
// Builders of the damage records of each source, so that every source fills a record the same way.
#include "platform/simkit/Frame.h"
#include "sim/combat/perks/PerkHelper.h"
#include "sim/schema/components/AreaDamage.h"
#include "sim/schema/components/Attack.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/DamageView.h"
#include "sim/schema/components/Team.h"

namespace Halvrek::Systems {

class AttackSettings;
class CardSettings;

// What the attacking unit's perks make of a hit (damage factor, stun, flags).
using UnitPerkModifiers = PerkModifiers;

class DamageHelper {
public:
    [[nodiscard]] static Damage GetUnitDamage(SimKit::Frame& frame, SimKit::EntityHandle unit, const AttackSettings& settings,
                                              const Attack& attack, DamageType damageType, bool isLastStrike);
    // Spells, traps and auras (DamageHelperEffects.cpp): no perks, value factor 1.0.
    [[nodiscard]] static Damage GetSpellDamage(SimKit::Frame& frame, int32_t playerIndex, const CardSettings& settings,
                                               SimKit::FixedPoint value);
    [[nodiscard]] static AreaDamage GetSpellAreaDamage(SimKit::Frame& frame, int32_t playerIndex, const CardSettings& settings,
                                                       SimKit::FixedPoint value, SimKit::FixedPoint radius);
    [[nodiscard]] static AreaDamage GetTrapAreaDamage(SimKit::Frame& frame, SimKit::EntityHandle trapEntity, SimKit::FixedPoint value,
                                                      SimKit::FixedPoint radius);
    [[nodiscard]] static Damage GetAuraDamage(SimKit::Frame& frame, SimKit::EntityHandle entity, AssetRefCardSettings settings,
                                              SimKit::FixedPoint value);
    [[nodiscard]] static UnitPerkModifiers GetUnitPerkModifiers(SimKit::Frame& frame, SimKit::EntityHandle unit,
                                                                const AttackSettings& settings, bool isLastStrike);
    // The hit of a ramming unit on a body it touches.
    [[nodiscard]] static Damage GetCollisionDamage(SimKit::Frame& frame, SimKit::EntityHandle unit, SimKit::EntityHandle target,
                                                   SimKit::FixedPoint damage);
    // A record built here owns its two lists; a source that delivers it at once frees them after.
    static void FreeDamageLists(SimKit::Frame& frame, const Damage& damage);
    [[nodiscard]] static SimKit::FixedPoint GetProjectileSpeed(const AttackSettings& settings);
    [[nodiscard]] static DamageView GetDamageView(SimKit::FixedPoint value, bool isShield, bool isCritical, bool isFirstStrike,
                                                  bool isOverTime, int32_t entityId);
    static void GetTroopDataByUnit(SimKit::Frame& frame, SimKit::EntityHandle unit, SimKit::EntityHandle& troopEntity,
                                   Team& team, AssetRefCardSettings& settings, int32_t& entityIndex);
};

}  // namespace Halvrek::Systems
