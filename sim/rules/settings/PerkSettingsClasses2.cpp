#include "sim/rules/settings/EffectSettingsRegistration.h"
#include "sim/rules/settings/PerkSettings.h"

namespace Halvrek::Systems::EffectRegistration {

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
