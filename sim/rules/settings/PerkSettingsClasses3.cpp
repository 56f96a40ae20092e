/*
 * Registers eleven more perk kinds, FlagSpeed to Matryoshka, with the content it is given, and
 * compiles the grade tables that belong to them. Registration happens when the function is called;
 * the instantiations take effect at build time and do not depend on that call. Both lists name the
 * same kinds in the same order, which makes a missing entry easy to spot.
 */
#include "sim/rules/settings/AttackSettings.h"  // the limited-shells perk names an attack
#include "sim/rules/settings/EffectSettingsRegistration.h"
#include "sim/rules/settings/PerkSettings.h"

namespace Halvrek::Systems::EffectRegistration {

// Changes the content in place and returns nothing, so there is no result for the caller to check
// here.
void RegisterPerkSettingsClasses3(BattleContent& content) {
    Register<FlagSpeedPerkSettings>(content);
    Register<HitSpeedAfterBreakingShieldPerkSettings>(content);
    Register<HitSpeedPerkSettings>(content);
    Register<IgnoreMagicDamagePerkSettings>(content);
    Register<IgnoreSlowdownPerkSettings>(content);
    Register<IncreasedDamageEachNextAttackPerkSettings>(content);
    Register<InstantRechargePerkSettings>(content);
    Register<InvisibilityPerkSettings>(content);
    Register<LastStrikePerkSettings>(content);
    Register<LimitedShellsPerkSettings>(content);
    Register<MatryoshkaPerkSettings>(content);
}

}  // namespace Halvrek::Systems::EffectRegistration

namespace Halvrek::Systems {

// The grade tables of the kinds registered here, compiled once for the build (the kinds' headers
// declare them `extern template`).
template class GradedEffectSettings<FlagSpeedPerkSettings, FlagSpeedPerkContainer>;
template class GradedEffectSettings<HitSpeedAfterBreakingShieldPerkSettings, HitSpeedAfterBreakingShieldPerkContainer>;
template class GradedEffectSettings<HitSpeedPerkSettings, HitSpeedPerkContainer>;
template class GradedEffectSettings<IgnoreMagicDamagePerkSettings, IgnoreMagicDamagePerkContainer>;
template class GradedEffectSettings<IgnoreSlowdownPerkSettings, IgnoreSlowdownPerkContainer>;
template class GradedEffectSettings<IncreasedDamageEachNextAttackPerkSettings, IncreasedDamageEachNextAttackPerkContainer>;
template class GradedEffectSettings<InstantRechargePerkSettings, InstantRechargePerkContainer>;
template class GradedEffectSettings<InvisibilityPerkSettings, InvisibilityPerkContainer>;
template class GradedEffectSettings<LastStrikePerkSettings, LastStrikePerkContainer>;
// This kind spells out three template arguments, a grade type and a separate container, where the
// others here give two. The argument list has to agree with the header's declaration, or a
// different specialization is compiled and the declared one stays undefined.
template class GradedEffectSettings<LimitedShellsPerkSettings, LimitedShellsPerkGrade, LimitedShellsContainer>;
template class GradedEffectSettings<MatryoshkaPerkSettings, MatryoshkaPerkContainer>;

}  // namespace Halvrek::Systems
