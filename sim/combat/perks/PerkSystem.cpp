/*
 * Resolves a perk code to its settings, finds which settings kind they are, and raises that kind's
 * apply signal for the squad. The work is driven by two parallel tuples, one of settings types and
 * one of signal member pointers, joined only by position. ApplyPerk looks up the settings,
 * Dispatch walks the positions in order, and TryApply tests one position and raises the signal on
 * a match. Nothing here changes the squad directly: the effect of a perk lies with whatever
 * handles its signal.
 */
#include "sim/combat/perks/PerkSystem.h"

#include <tuple>

#include "sim/rules/settings/PerkGroupAsset.h"
#include "sim/rules/settings/PerkSettings.h"
#include "sim/schema/frame/signals/ISignalApplyAcceleratedRetreatPerk.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAfterTakeDamagePerk.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAtStartPerk.h"
#include "sim/schema/frame/signals/ISignalApplyArmorBoostWhenAuraActivePerk.h"
#include "sim/schema/frame/signals/ISignalApplyArmorPiercingPerk.h"
#include "sim/schema/frame/signals/ISignalApplyArrowProofDefenseModePerk.h"
#include "sim/schema/frame/signals/ISignalApplyArrowProofPerk.h"
#include "sim/schema/frame/signals/ISignalApplyAttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/frame/signals/ISignalApplyAuraSpawnPerk.h"
#include "sim/schema/frame/signals/ISignalApplyChargeFirstStrikePerk.h"
#include "sim/schema/frame/signals/ISignalApplyChargePerk.h"
#include "sim/schema/frame/signals/ISignalApplyCollisionPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDamageGrowthPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDamageIncreaseAfterDeathUnitPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDamageIncreaseAfterDestructionEnemyPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDodgingArrowsPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDoubleShotPerk.h"
#include "sim/schema/frame/signals/ISignalApplyFirstHitKillAfterChargePerk.h"
#include "sim/schema/frame/signals/ISignalApplyFirstStrikeAfterChargePerk.h"
#include "sim/schema/frame/signals/ISignalApplyFirstStrikePerk.h"
#include "sim/schema/frame/signals/ISignalApplyFlagSpeedPerk.h"
#include "sim/schema/frame/signals/ISignalApplyHitSpeedAfterBreakingShieldPerk.h"
#include "sim/schema/frame/signals/ISignalApplyHitSpeedPerk.h"
#include "sim/schema/frame/signals/ISignalApplyIgnoreMagicDamagePerk.h"
#include "sim/schema/frame/signals/ISignalApplyIgnoreSlowdownPerk.h"
#include "sim/schema/frame/signals/ISignalApplyImmunityToMagicPerk.h"
#include "sim/schema/frame/signals/ISignalApplyIncreasedDamageEachNextAttackPerk.h"
#include "sim/schema/frame/signals/ISignalApplyInstantRechargePerk.h"
#include "sim/schema/frame/signals/ISignalApplyInvisibilityPerk.h"
#include "sim/schema/frame/signals/ISignalApplyLastStrikePerk.h"
#include "sim/schema/frame/signals/ISignalApplyLimitedShellsPerk.h"
#include "sim/schema/frame/signals/ISignalApplyMatryoshkaPerk.h"
#include "sim/schema/frame/signals/ISignalApplyReinforcedArmorPerk.h"
#include "sim/schema/frame/signals/ISignalApplyRoshamboPerk.h"
#include "sim/schema/frame/signals/ISignalApplySectorMeleeAttackPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShieldBreakerPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShieldPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShootingAtDistanceDiscomfortPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShotThroughPerk.h"
#include "sim/schema/frame/signals/ISignalApplySlowdownProjectilePerk.h"
#include "sim/schema/frame/signals/ISignalApplyStunFirstStrikePerk.h"
#include "sim/schema/frame/signals/ISignalApplyStunPerk.h"
#include "sim/schema/frame/signals/ISignalApplyTagForCollisionPerk.h"

namespace Halvrek::Systems {
namespace {

using SimKit::EntityHandle;
using SimKit::Frame;

// The dispatch order of the perk kinds, and each kind's apply signal at the same position.
using PerkKinds = std::tuple<LimitedShellsPerkSettings,
                                  ArmorPiercingPerkSettings,
                                  ShotThroughPerkSettings,
                                  StunPerkSettings,
                                  ShieldPerkSettings,
                                  FirstStrikePerkSettings,
                                  ImmunityToMagicPerkSettings,
                                  ChargePerkSettings,
                                  AuraSpawnPerkSettings,
                                  LastStrikePerkSettings,
                                  CollisionPerkSettings,
                                  ArrowProofPerkSettings,
                                  ArrowProofDefenseModePerkSettings,
                                  FlagSpeedPerkSettings,
                                  DamageGrowthPerkSettings,
                                  MatryoshkaPerkSettings,
                                  InvisibilityPerkSettings,
                                  DoubleShotPerkSettings,
                                  RoshamboPerkSettings,
                                  HitSpeedPerkSettings,
                                  AccelerationAtStartPerkSettings,
                                  HitSpeedAfterBreakingShieldPerkSettings,
                                  ChargeFirstStrikePerkSettings,
                                  DamageIncreaseAfterDeathUnitPerkSettings,
                                  FirstStrikeAfterChargePerkSettings,
                                  FirstHitKillAfterChargePerkSettings,
                                  ShieldBreakerPerkSettings,
                                  ShootingAtDistanceDiscomfortPerkSettings,
                                  SectorMeleeAttackPerkSettings,
                                  ReinforcedArmorPerkSettings,
                                  AttackSpeedAfterDeathAllyPerkSettings,
                                  SlowdownProjectilePerkSettings,
                                  AcceleratedRetreatPerkSettings,
                                  InstantRechargePerkSettings,
                                  IgnoreMagicDamagePerkSettings,
                                  ArmorBoostWhenAuraActivePerkSettings,
                                  DodgingArrowsPerkSettings,
                                  IncreasedDamageEachNextAttackPerkSettings,
                                  AccelerationAfterTakeDamagePerkSettings,
                                  IgnoreSlowdownPerkSettings,
                                  DamageIncreaseAfterDestructionEnemyPerkSettings,
                                  TagForCollisionPerkSettings,
                                  StunFirstStrikePerkSettings>;
constexpr auto ApplySignals = std::tuple{
    &ISignalApplyLimitedShellsPerk::ApplyLimitedShellsPerk,
    &ISignalApplyArmorPiercingPerk::ApplyArmorPiercingPerk,
    &ISignalApplyShotThroughPerk::ApplyShotThroughPerk,
    &ISignalApplyStunPerk::ApplyStunPerk,
    &ISignalApplyShieldPerk::ApplyShieldPerk,
    &ISignalApplyFirstStrikePerk::ApplyFirstStrikePerk,
    &ISignalApplyImmunityToMagicPerk::ApplyImmunityToMagicPerk,
    &ISignalApplyChargePerk::ApplyChargePerk,
    &ISignalApplyAuraSpawnPerk::ApplyAuraSpawnPerk,
    &ISignalApplyLastStrikePerk::ApplyLastStrikePerk,
    &ISignalApplyCollisionPerk::ApplyCollisionPerk,
    &ISignalApplyArrowProofPerk::ApplyArrowProofPerk,
    &ISignalApplyArrowProofDefenseModePerk::ApplyArrowProofDefenseModePerk,
    &ISignalApplyFlagSpeedPerk::ApplyFlagSpeedPerk,
    &ISignalApplyDamageGrowthPerk::ApplyDamageGrowthPerk,
    &ISignalApplyMatryoshkaPerk::ApplyMatryoshkaPerk,
    &ISignalApplyInvisibilityPerk::ApplyInvisibilityPerk,
    &ISignalApplyDoubleShotPerk::ApplyDoubleShotPerk,
    &ISignalApplyRoshamboPerk::ApplyRoshamboPerk,
    &ISignalApplyHitSpeedPerk::ApplyHitSpeedPerk,
    &ISignalApplyAccelerationAtStartPerk::ApplyAccelerationAtStartPerk,
    &ISignalApplyHitSpeedAfterBreakingShieldPerk::ApplyHitSpeedAfterBreakingShieldPerk,
    &ISignalApplyChargeFirstStrikePerk::ApplyChargeFirstStrikePerk,
    &ISignalApplyDamageIncreaseAfterDeathUnitPerk::ApplyDamageIncreaseAfterDeathUnitPerk,
    &ISignalApplyFirstStrikeAfterChargePerk::ApplyFirstStrikeAfterChargePerk,
    &ISignalApplyFirstHitKillAfterChargePerk::ApplyFirstHitKillAfterChargePerk,
    &ISignalApplyShieldBreakerPerk::ApplyShieldBreakerPerk,
    &ISignalApplyShootingAtDistanceDiscomfortPerk::ApplyShootingAtDistanceDiscomfortPerk,
    &ISignalApplySectorMeleeAttackPerk::ApplySectorMeleeAttackPerk,
    &ISignalApplyReinforcedArmorPerk::ApplyReinforcedArmorPerk,
    &ISignalApplyAttackSpeedAfterDeathAllyPerk::ApplyAttackSpeedAfterDeathAllyPerk,
    &ISignalApplySlowdownProjectilePerk::ApplySlowdownProjectilePerk,
    &ISignalApplyAcceleratedRetreatPerk::ApplyAcceleratedRetreatPerk,
    &ISignalApplyInstantRechargePerk::ApplyInstantRechargePerk,
    &ISignalApplyIgnoreMagicDamagePerk::ApplyIgnoreMagicDamagePerk,
    &ISignalApplyArmorBoostWhenAuraActivePerk::ApplyArmorBoostWhenAuraActivePerk,
    &ISignalApplyDodgingArrowsPerk::ApplyDodgingArrowsPerk,
    &ISignalApplyIncreasedDamageEachNextAttackPerk::ApplyIncreasedDamageEachNextAttackPerk,
    &ISignalApplyAccelerationAfterTakeDamagePerk::ApplyAccelerationAfterTakeDamagePerk,
    &ISignalApplyIgnoreSlowdownPerk::ApplyIgnoreSlowdownPerk,
    &ISignalApplyDamageIncreaseAfterDestructionEnemyPerk::ApplyDamageIncreaseAfterDestructionEnemyPerk,
    &ISignalApplyTagForCollisionPerk::ApplyTagForCollisionPerk,
    &ISignalApplyStunFirstStrikePerk::ApplyStunFirstStrikePerk};

// Tries the single kind at position I. The index is a template parameter because the settings
// type, its record type and the signal all have to be known at compile time. The result says
// whether the kind matched, not whether a signal went out, and Dispatch relies on that meaning to
// know when to stop.
template <size_t I>
bool TryApply(Frame& frame, EntityHandle squadEntity, const EffectSettings& settings, const std::string& code, int32_t idGrade) {
    using Kind = std::tuple_element_t<I, PerkKinds>;
    // IsA is a test of class kinship rather than of an exact type, so if one listed kind derived
    // from another, the more derived one would have to stand earlier to be reached.
    if (!settings.Class().IsA(Kind::StaticClass())) return false;
    // This kind carries no grade values, so its signal takes the squad alone. The branch is chosen
    // at compile time, and the discarded one is not instantiated, so the kind needs neither a
    // Record type nor TryGetGradeContainer. The code and the grade play no part for it, which
    // means no variant lookup can hold the signal back.
    if constexpr (std::is_same_v<Kind, ImmunityToMagicPerkSettings>) {
        frame.Signals().Raise(std::get<I>(ApplySignals), squadEntity);
    } else {
        // Each kind names its own Record, and the signal's handler receives exactly that type. The
        // record starts out default-built and is passed on only after the lookup below has
        // reported success.
        typename Kind::Record container;
        // The cast relies on the IsA test above, which has established that the settings really
        // are of this kind. The code is passed again because the settings can hold several
        // variants, and the code picks the one whose grade values are wanted.
        if (static_cast<const Kind&>(settings).TryGetGradeContainer(code, idGrade, container)) {
            frame.Signals().Raise(std::get<I>(ApplySignals), squadEntity, container);
        }
    }
    // Also reached when the variant lookup failed. The settings have been identified by then, so
    // later kinds must not be tried, and the perk ends without a signal.
    return true;
}

// Expands to one TryApply call per position, joined by ||, which runs from left to right and stops
// at the first true. For settings that first match at position 4, positions 0 to 3 return false,
// position 4 raises its signal, and the rest are never called. If no position matches, the whole
// expression is false; the value is dropped, so an unknown kind passes silently.
template <size_t... I>
void Dispatch(Frame& frame, EntityHandle squadEntity, const EffectSettings& settings, const std::string& code, int32_t idGrade,
              std::index_sequence<I...>) {
    (TryApply<I>(frame, squadEntity, settings, code, idGrade) || ...);
}

}  // namespace

// The same code is used twice: here to find the settings in the perk group, and later inside
// TryApply to find the variant within them. The grade is handed through untouched, so any limiting
// of it happens in the lookup of the grade values.
void PerkSystem::ApplyPerk(Frame& frame, EntityHandle squadEntity, const std::string& perkCode, int32_t idGrade) {
    const PerkGroupAsset* group = PerkGroupAsset::Of(frame);
    // A frame without a perk group and a code the group does not know both end as null settings,
    // so one test below covers the two cases.
    const EffectSettings* settings = group != nullptr ? group->TryGetPerk(frame, perkCode) : nullptr;
    if (settings == nullptr) return;
    // Checked while compiling. With a signal missing at the end of the list, std::get would have
    // no entry for the last kind; with a spare signal, that signal could never be raised.
    static_assert(std::tuple_size_v<PerkKinds> == std::tuple_size_v<decltype(ApplySignals)>);
    // The index sequence is built from the length of PerkKinds, so a kind added to the tuple joins
    // the dispatch without any change here. The settings are passed by reference, which the null
    // test above makes possible.
    Dispatch(frame, squadEntity, *settings, perkCode, idGrade, std::make_index_sequence<std::tuple_size_v<PerkKinds>>{});
}

}  // namespace Halvrek::Systems
