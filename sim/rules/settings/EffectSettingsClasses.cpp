#include "sim/rules/settings/EffectSettingsClasses.h"

#include <memory>
#include <string>
#include <vector>

#include "sim/rules/settings/AuraSettings.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/ContentReferences.h"
#include "sim/rules/settings/PerkSettings.h"
#include "sim/rules/settings/AuraGroupAsset.h"
#include "sim/rules/settings/PerkGroupAsset.h"

namespace Halvrek::Systems {
namespace {

template <class T>
std::unique_ptr<SimKit::SimAsset> ReadEffectAsset(const nlohmann::json& data, std::string& error) {
    auto asset = std::make_unique<T>();
    if (!SimKit::JsonRead::AssetFields<T>(data, *asset, error)) return nullptr;
    auto variants = data.find("Variants");
    if (variants == data.end()) return asset;
    if (!variants->is_array()) {
        error = "Variants: expected an array";
        return nullptr;
    }
    std::vector<std::string> texts;
    texts.reserve(variants->size());
    for (const nlohmann::json& v : *variants) texts.push_back(v.dump());
    std::string inner;
    if (!asset->SetJSONData(texts, inner)) {
        error = "Variants: " + inner;
        return nullptr;
    }
    return asset;
}

template <class T>
void Register(BattleContent& content) {
    content.RegisterFactory(std::string(T::ClassName), &ReadEffectAsset<T>, &T::StaticClass(),
                            [](const SimKit::SimAsset& asset, const SimKit::AssetDatabase& db, std::string& error) {
                                return ContentReferences::CheckAsset(static_cast<const T&>(asset), db, error);
                            });
}

}  // namespace

void RegisterEffectSettingsClasses(BattleContent& content) {
    content.RegisterClass<PerkGroupAsset>();
    content.RegisterClass<AuraGroupAsset>();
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
    Register<CriticalHitAuraSettings>(content);
    Register<HawkEyeAuraSettings>(content);
    Register<HealAuraSettings>(content);
    Register<HidingAuraSettings>(content);
    Register<MoveAndAttackSpeedChangeAuraSettings>(content);
    Register<PoisonAuraSettings>(content);
    Register<SlowAndDoTAuraSettings>(content);
}

}  // namespace Halvrek::Systems
