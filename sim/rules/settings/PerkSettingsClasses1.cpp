#include "sim/rules/settings/EffectSettingsRegistration.h"
#include "sim/rules/settings/PerkSettings.h"

namespace Halvrek::Systems::EffectRegistration {

void RegisterPerkSettingsClasses1(BattleContent& content) {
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
