/*
 * Registers eleven perk kinds with the battle content and compiles the base template code for the
 * nine of them that have grade tables. The two lists go together: a graded kind added to one
 * belongs in the other.
 */
#include "sim/rules/settings/EffectSettingsRegistration.h"
#include "sim/rules/settings/PerkSettings.h"

namespace Halvrek::Systems::EffectRegistration {

void RegisterPerkSettingsClasses1(BattleContent& content) {
    // This kind and the next have no instantiation below, because their ungraded base is not
    // declared extern in the header.
    Register<BlankPerkSettings>(content);
    Register<ImmunityToMagicPerkSettings>(content);
    Register<AcceleratedRetreatPerkSettings>(content);
    Register<AccelerationAfterTakeDamagePerkSettings>(content);
    Register<AccelerationAtStartPerkSettings>(content);
    Register<ArmorBoostWhenAuraActivePerkSettings>(content);
    Register<ArmorPiercingPerkSettings>(content);
    Register<ArrowProofDefenseModePerkSettings>(content);
    Register<ArrowProofPerkSettings>(content);
    Register<AttackSpeedAfterDeathAllyPerkSettings>(content);
    Register<AuraSpawnPerkSettings>(content);
}

}  // namespace Halvrek::Systems::EffectRegistration

namespace Halvrek::Systems {

// The grade tables of the kinds registered here, compiled once for the build (the kinds' headers
// declare them `extern template`).
template class GradedEffectSettings<AcceleratedRetreatPerkSettings, AcceleratedRetreatPerkContainer>;
// These lines stand in Halvrek::Systems, outside EffectRegistration, because an explicit
// instantiation must appear in a namespace that encloses the template.
template class GradedEffectSettings<AccelerationAfterTakeDamagePerkSettings, AccelerationAfterTakeDamagePerkContainer>;
template class GradedEffectSettings<AccelerationAtStartPerkSettings, AccelerationAtStartPerkContainer>;
template class GradedEffectSettings<ArmorBoostWhenAuraActivePerkSettings, ArmorBoostWhenAuraActivePerkContainer>;
// The record type is the third argument here and for AuraSpawn, exactly as in the header's extern
// declaration.
template class GradedEffectSettings<ArmorPiercingPerkSettings, ArmorPiercingPerkGrade, ArmorPiercingPerkContainer>;
template class GradedEffectSettings<ArrowProofDefenseModePerkSettings, ArrowProofDefenseModePerkContainer>;
template class GradedEffectSettings<ArrowProofPerkSettings, ArrowProofPerkContainer>;
template class GradedEffectSettings<AttackSpeedAfterDeathAllyPerkSettings, AttackSpeedAfterDeathAllyPerkContainer>;
template class GradedEffectSettings<AuraSpawnPerkSettings, AuraSpawnPerkGrade, AuraSpawnPerkContainer>;

}  // namespace Halvrek::Systems
