/*
 * Covers the perk kinds from ReinforcedArmor to TagForCollision: one function registers them with
 * a BattleContent, and a list of explicit instantiations supplies their compiled grade tables. The
 * two halves are independent at run time but must be kept in step, since registering a kind does
 * not by itself provide the template code its header declares as external.
 */
#include "sim/rules/settings/EffectSettingsRegistration.h"
#include "sim/rules/settings/PerkSettings.h"

namespace Halvrek::Systems::EffectRegistration {

// Takes the content by reference because each call adds to that same object; a copy would lose the
// registrations on return.
void RegisterPerkSettingsClasses4(BattleContent& content) {
    Register<ReinforcedArmorPerkSettings>(content);
    Register<RoshamboPerkSettings>(content);
    Register<SectorMeleeAttackPerkSettings>(content);
    Register<ShieldBreakerPerkSettings>(content);
    Register<ShieldPerkSettings>(content);
    Register<ShootingAtDistanceDiscomfortPerkSettings>(content);
    Register<ShotThroughPerkSettings>(content);
    Register<SlowdownProjectilePerkSettings>(content);
    Register<StunFirstStrikePerkSettings>(content);
    Register<StunPerkSettings>(content);
    Register<TagForCollisionPerkSettings>(content);
}

}  // namespace Halvrek::Systems::EffectRegistration

namespace Halvrek::Systems {

// The grade tables of the kinds registered here, compiled once for the build (the kinds' headers
// declare them `extern template`).
template class GradedEffectSettings<ReinforcedArmorPerkSettings, ReinforcedArmorPerkContainer>;
// An explicit instantiation compiles the members of the class template whether or not they are
// used here, so the complete types from PerkSettings.h must be visible at this point.
template class GradedEffectSettings<RoshamboPerkSettings, RoshamboPerkContainer>;
template class GradedEffectSettings<SectorMeleeAttackPerkSettings, SectorMeleeAttackPerkContainer>;
template class GradedEffectSettings<ShieldBreakerPerkSettings, ShieldBreakerPerkContainer>;
template class GradedEffectSettings<ShieldPerkSettings, ShieldPerkContainer>;
template class GradedEffectSettings<ShootingAtDistanceDiscomfortPerkSettings, ShootingAtDistanceDiscomfortPerkContainer>;
template class GradedEffectSettings<ShotThroughPerkSettings, ShotThroughPerkContainer>;
template class GradedEffectSettings<SlowdownProjectilePerkSettings, SlowdownProjectilePerkContainer>;
template class GradedEffectSettings<StunFirstStrikePerkSettings, StunFirstStrikePerkContainer>;
template class GradedEffectSettings<StunPerkSettings, StunPerkContainer>;
template class GradedEffectSettings<TagForCollisionPerkSettings, TagForCollisionPerkContainer>;

}  // namespace Halvrek::Systems
