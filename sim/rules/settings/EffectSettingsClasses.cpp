/*
 * Registers the group assets, the perk kinds in four parts and then the aura kinds, so that a
 * BattleContent can build them by class name. It also instantiates the grade-table base of those
 * auras, which defines the virtual members their headers leave to one source file.
 */
#include "sim/rules/settings/EffectSettingsClasses.h"

#include "sim/rules/settings/AuraGroupAsset.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/rules/settings/EffectSettingsRegistration.h"
#include "sim/rules/settings/PerkGroupAsset.h"

namespace Halvrek::Systems {

void RegisterEffectSettingsClasses(BattleContent& content) {
    using namespace EffectRegistration;
    // The groups take the plain registration; Register is for effect kinds, whose reader also
    // feeds "Variants" to SetJSONData.
    content.RegisterClass<PerkGroupAsset>();
    content.RegisterClass<AuraGroupAsset>();
    RegisterPerkSettingsClasses1(content);
    RegisterPerkSettingsClasses2(content);
    RegisterPerkSettingsClasses3(content);
    RegisterPerkSettingsClasses4(content);
    // An aura added to this list also needs its instantiation below, or its extern template
    // members stay undefined at link time.
    Register<CriticalHitAuraSettings>(content);
    Register<HawkEyeAuraSettings>(content);
    Register<HealAuraSettings>(content);
    Register<HidingAuraSettings>(content);
    Register<MoveAndAttackSpeedChangeAuraSettings>(content);
    Register<PoisonAuraSettings>(content);
    Register<SlowAndDoTAuraSettings>(content);
}

}  // namespace Halvrek::Systems

namespace Halvrek::Systems {

// The grade tables of the kinds registered here, compiled once for the build (the kinds' headers
// declare them `extern template`).
template class GradedEffectSettings<CriticalHitAuraSettings, CriticalHitAuraGrade>;
// This compiles SetJSONData as well, so each grade type also needs its ReadGrade instantiated in
// some source file.
template class GradedEffectSettings<HawkEyeAuraSettings, HawkEyeAuraGrade>;
template class GradedEffectSettings<HealAuraSettings, HealAuraGrade>;
template class GradedEffectSettings<HidingAuraSettings, HidingAuraGrade>;
template class GradedEffectSettings<MoveAndAttackSpeedChangeAuraSettings, MoveAndAttackSpeedChangeAuraGrade>;
template class GradedEffectSettings<PoisonAuraSettings, PoisonAuraGrade>;
template class GradedEffectSettings<SlowAndDoTAuraSettings, SlowAndDoTAuraGrade>;

}  // namespace Halvrek::Systems
