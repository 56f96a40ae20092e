/*
 * Makes eleven perk kinds, from ChargeFirstStrike to FirstStrike, known to a BattleContent and
 * gives their grade tables a home. The function works on the caller's content and keeps no state
 * of its own. The instantiations below it run nothing: they emit the template code that other .cpp
 * files are told not to generate, so a kind needs its line in both lists.
 */
#include "sim/rules/settings/EffectSettingsRegistration.h"
#include "sim/rules/settings/PerkSettings.h"

namespace Halvrek::Systems::EffectRegistration {

// The kind is a template argument, fixed at compile time, so each needs a written line; a loop
// over names could not do this.
void RegisterPerkSettingsClasses2(BattleContent& content) {
    Register<ChargeFirstStrikePerkSettings>(content);
    Register<ChargePerkSettings>(content);
    Register<CollisionPerkSettings>(content);
    Register<DamageGrowthPerkSettings>(content);
    Register<DamageIncreaseAfterDeathUnitPerkSettings>(content);
    Register<DamageIncreaseAfterDestructionEnemyPerkSettings>(content);
    Register<DodgingArrowsPerkSettings>(content);
    Register<DoubleShotPerkSettings>(content);
    Register<FirstHitKillAfterChargePerkSettings>(content);
    Register<FirstStrikeAfterChargePerkSettings>(content);
    Register<FirstStrikePerkSettings>(content);
}

}  // namespace Halvrek::Systems::EffectRegistration

namespace Halvrek::Systems {

// The grade tables of the kinds registered here, compiled once for the build (the kinds' headers
// declare them `extern template`).
template class GradedEffectSettings<ChargeFirstStrikePerkSettings, ChargeFirstStrikePerkContainer>;
// Settings class and container must match the pair in the header's declaration. Without its line a
// kind still compiles where it is used, but the link can fail for lack of a definition.
template class GradedEffectSettings<ChargePerkSettings, ChargePerkContainer>;
template class GradedEffectSettings<CollisionPerkSettings, CollisionPerkContainer>;
template class GradedEffectSettings<DamageGrowthPerkSettings, DamageGrowthPerkContainer>;
template class GradedEffectSettings<DamageIncreaseAfterDeathUnitPerkSettings, DamageIncreaseAfterDeathUnitPerkContainer>;
template class GradedEffectSettings<DamageIncreaseAfterDestructionEnemyPerkSettings, DamageIncreaseAfterDestructionEnemyPerkContainer>;
template class GradedEffectSettings<DodgingArrowsPerkSettings, DodgingArrowsPerkContainer>;
template class GradedEffectSettings<DoubleShotPerkSettings, DoubleShotPerkContainer>;
template class GradedEffectSettings<FirstHitKillAfterChargePerkSettings, FirstHitKillAfterChargePerkContainer>;
template class GradedEffectSettings<FirstStrikeAfterChargePerkSettings, FirstStrikeAfterChargePerkContainer>;
template class GradedEffectSettings<FirstStrikePerkSettings, FirstStrikePerkContainer>;

}  // namespace Halvrek::Systems
