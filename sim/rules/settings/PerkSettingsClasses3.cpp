#include "sim/rules/settings/AttackSettings.h"  // the limited-shells perk names an attack
#include "sim/rules/settings/EffectSettingsRegistration.h"
#include "sim/rules/settings/PerkSettings.h"

namespace Halvrek::Systems::EffectRegistration {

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
