#include "sim/rules/settings/EffectSettingsRegistration.h"
#include "sim/rules/settings/PerkSettings.h"

namespace Halvrek::Systems::EffectRegistration {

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
