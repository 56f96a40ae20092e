// Effect settings: the loading of every perk and aura kind from content rows.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/PerkSettings.h"
#include "tests/sim/rules/EffectRows.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::FixedPoint;

// One row per kind: a grade with one member, the first shown number it gives, and a damaged form.
struct KindRow {
    // Used both as the class in the content row and as the expected name of the loaded object.
    const char* className;
    // JSON object for the grade under test; null marks a kind loaded without variants, whose view
    // is expected to be empty.
    const char* grade;
    std::optional<double> firstShown;  // none: the kind shows nothing
    // The grade with one member of a wrong type; null makes the test damage the asset's Code
    // instead.
    const char* damaged;
    // Text the load error must contain. For a member inside a list it includes the position, as in
    // "DamageMultipliers[0]".
    const char* member;
};

// The same 1.5 is shown in different ways: 150 where the value itself is a percentage, 50 where
// the gain over 1 is shown, -50 where a slowdown is shown as 1 minus the value, and 1.5 where the
// number is shown plainly. The kinds whose grade starts with a code text expect a first number of
// 0, which is not the same as showing nothing. The inputs are exact in binary, so the results can
// be compared without a tolerance.
const KindRow kKinds[] = {
    {"AcceleratedRetreatPerkSettings", R"({"MoveSpeedMultiplier": 1.5})", 50, R"({"MoveSpeedMultiplier": "x"})", "MoveSpeedMultiplier"},
    {"AccelerationAfterTakeDamagePerkSettings", R"({"MoveSpeedMultiplier": 1.5})", 50, R"({"Duration": "x"})", "Duration"},
    {"AccelerationAtStartPerkSettings", R"({"MoveSpeedMultiplier": 1.5})", 50, R"({"Duration": []})", "Duration"},
    {"ArmorBoostWhenAuraActivePerkSettings", R"({"Percent": 1.5, "AuraCode": "heal"})", 150, R"({"AuraCode": 5})", "AuraCode"},
    {"ArmorPiercingPerkSettings", R"({"IgnorePercent": 1.5})", 150, R"({"IgnorePercent": true})", "IgnorePercent"},
    {"ArrowProofDefenseModePerkSettings", R"({"Percent": 1.5})", 150, R"({"Percent": "x"})", "Percent"},
    {"ArrowProofPerkSettings", R"({"Percent": 1.5})", 150, R"({"Percent": "x"})", "Percent"},
    {"AttackSpeedAfterDeathAllyPerkSettings", R"({"AttackSpeedMultiplier": 1.5})", 50, R"({"Radius": "x"})", "Radius"},
    {"AuraSpawnPerkSettings", R"({"AuraCode": "heal", "Duration": 2})", 0, R"({"AuraCode": 1})", "AuraCode"},
    {"BlankPerkSettings", nullptr, std::nullopt, nullptr, "Code"},
    {"ChargeFirstStrikePerkSettings", R"({"MoveSpeedMultiplier": 1.5})", 50, R"({"DamageMultiplier": "x"})", "DamageMultiplier"},
    {"ChargePerkSettings", R"({"MoveSpeedMultiplier": 1.5})", 50, R"({"WorksOnce": 1})", "WorksOnce"},
    {"CollisionPerkSettings", R"({"Damage": 1.5})", 1.5, R"({"Damage": "x"})", "Damage"},
    {"DamageGrowthPerkSettings", R"({"MaxDamageMultiplier": 1.5})", 1.5, R"({"DamageUpTime": "x"})", "DamageUpTime"},
    {"DamageIncreaseAfterDeathUnitPerkSettings", R"({"DamageMultiplier": 1.5})", 50, R"({"DamageMultiplier": "x"})", "DamageMultiplier"},
    {"DamageIncreaseAfterDestructionEnemyPerkSettings", R"({"DamageMultiplier": 1.5})", 50, R"({"MaxDamageMultiplier": "x"})", "MaxDamageMultiplier"},
    {"DodgingArrowsPerkSettings", R"({"Probability": 1.5})", 150, R"({"MaxArrowSpeed": "x"})", "MaxArrowSpeed"},
    {"DoubleShotPerkSettings", R"({"Amount": 3})", 3, R"({"Amount": 1.5})", "Amount"},
    {"FirstHitKillAfterChargePerkSettings", R"({"Probability": 1.5, "Types": [1]})", 150, R"({"Types": "x"})", "Types"},
    {"FirstStrikeAfterChargePerkSettings", R"({"DamageMultiplier": 1.5})", 50, R"({"DamageUpDistance": "x"})", "DamageUpDistance"},
    {"FirstStrikePerkSettings", R"({"DamageMultiplier": 1.5})", 1.5, R"({"DamageMultiplier": "x"})", "DamageMultiplier"},
    {"FlagSpeedPerkSettings", R"({"CaptureVelocityMultiplier": 1.5})", 1.5, R"({"CaptureVelocityMultiplier": "x"})", "CaptureVelocityMultiplier"},
    {"HitSpeedAfterBreakingShieldPerkSettings", R"({"Percent": 1.5})", 50, R"({"Percent": "x"})", "Percent"},
    {"HitSpeedPerkSettings", R"({"Percent": 1.5})", 50, R"({"Percent": "x"})", "Percent"},
    {"IgnoreMagicDamagePerkSettings", R"({"Probability": 1.5})", 150, R"({"Probability": "x"})", "Probability"},
    {"IgnoreSlowdownPerkSettings", R"({"Probability": 1.5, "IsForMoveSpeed": true})", 150, R"({"IsForAttackSpeed": "x"})", "IsForAttackSpeed"},
    {"ImmunityToMagicPerkSettings", nullptr, std::nullopt, nullptr, "Code"},
    {"IncreasedDamageEachNextAttackPerkSettings", R"({"DamageMultiplier": 1.5, "AttackNumber": 3})", 50, R"({"AttackNumber": "x"})", "AttackNumber"},
    {"InstantRechargePerkSettings", R"({"Probability": 1.5})", 150, R"({"Probability": "x"})", "Probability"},
    {"InvisibilityPerkSettings", R"({"Delay": 1.5})", 1.5, R"({"Delay": "x"})", "Delay"},
    {"LastStrikePerkSettings", R"({"DamageMultiplier": 1.5})", 1.5, R"({"DamageMultiplier": "x"})", "DamageMultiplier"},
    {"LimitedShellsPerkSettings", R"({"Count": 3})", 3, R"({"Count": "x"})", "Count"},
    {"MatryoshkaPerkSettings", R"({"SquadCode": "small"})", 0, R"({"SquadCode": []})", "SquadCode"},
    {"ReinforcedArmorPerkSettings", R"({"Percent": 1.5})", 150, R"({"Percent": "x"})", "Percent"},
    {"RoshamboPerkSettings", R"({"Modifiers": [{"Value": 1.5, "Types": [0]}]})", std::nullopt, R"({"Modifiers": [{"Value": "x"}]})", "Modifiers[0]: Value"},
    {"SectorMeleeAttackPerkSettings", R"({"Sector": 1.5})", 1.5, R"({"Sector": "x"})", "Sector"},
    {"ShieldBreakerPerkSettings", R"({"Probability": 1.5})", 150, R"({"Probability": "x"})", "Probability"},
    {"ShieldPerkSettings", R"({"HP": 1.5})", 1.5, R"({"HP": "x"})", "HP"},
    {"ShootingAtDistanceDiscomfortPerkSettings", R"({"DamageMultiplier": 1.5})", 50, R"({"DamageMultiplier": "x"})", "DamageMultiplier"},
    {"ShotThroughPerkSettings", R"({"DamageMultipliers": [0.5]})", 50, R"({"DamageMultipliers": ["x"]})", "DamageMultipliers[0]"},
    {"SlowdownProjectilePerkSettings", R"({"MoveSpeedMultiplier": 1.5})", -50, R"({"AttackSpeedMultiplier": "x"})", "AttackSpeedMultiplier"},
    {"StunFirstStrikePerkSettings", R"({"DamageMultiplier": 1.5})", 50, R"({"StunDuration": "x"})", "StunDuration"},
    {"StunPerkSettings", R"({"Duration": 1.5})", 1.5, R"({"Duration": "x"})", "Duration"},
    {"TagForCollisionPerkSettings", R"({"DamageMultiplier": 1.5})", 50, R"({"Duration": "x"})", "Duration"},
    {"CriticalHitAuraSettings", R"({"Radius": 2, "Chance": 1.5})", 2, R"({"Chance": "x"})", "Chance"},
    {"HawkEyeAuraSettings", R"({"Radius": 2})", 2, R"({"Radius": "x"})", "Radius"},
    {"HealAuraSettings", R"({"Radius": 2})", 2, R"({"HP": "x"})", "HP"},
    {"HidingAuraSettings", R"({"Radius": 2})", 2, R"({"DelayHide": "x"})", "DelayHide"},
    {"MoveAndAttackSpeedChangeAuraSettings", R"({"Radius": 2})", 2, R"({"MoveSpeedMultiplier": "x"})", "MoveSpeedMultiplier"},
    {"PoisonAuraSettings", R"({"Radius": 2})", 2, R"({"Damage": "x"})", "Damage"},
    {"SlowAndDoTAuraSettings", R"({"Radius": 2})", 2, R"({"HitSpeed": "x"})", "HitSpeed"},
};

// Builds a content file with a single asset. The grade under test goes into the second variant,
// "default", behind "big", so picking the first variant by mistake would be noticed. "big" carries
// a Radius for all graded kinds, also those that have no such member, which works because unknown
// members are accepted. With a null grade the Variants member is left out altogether.
std::string EffectFile(const KindRow& k, const char* grade) {
    std::string data = R"("Code": "fx", "Targets": 1)";
    if (grade != nullptr) data += R"(, "Variants": [)" + Variant("big", R"({"Radius": 1})") + ", " + Variant("default", grade) + "]";
    return R"({"assets": [{"id": 9001, "class": ")" + std::string(k.className) + R"(", "path": "effects/fx", "data": {)" + data + "}}]}";
}

TEST(EffectSettings, EveryKindLoadsFromContentAndRefusesADamagedRow) {
    // The table is written by hand, so a row that gets lost would otherwise reduce the coverage
    // silently. Adding a kind means adding a row and raising this number.
    ASSERT_EQ(std::size(kKinds), 51u);  // 44 perk kinds and 7 aura kinds
    // One loader serves the whole table, and good and damaged files alternate in it. A refused
    // load must therefore leave nothing behind that disturbs the next good one.
    BattleContent content(&BattleAiNodes::Registry());
    for (const KindRow& k : kKinds) {
        // Failures inside the loop share the same source lines; the trace adds the kind's name to
        // them.
        SCOPED_TRACE(k.className);
        std::string error;
        auto db = content.Load({{"effects.json", EffectFile(k, k.grade)}}, error);
        // A fatal failure here leaves the whole test, so the kinds after this row are not checked
        // in that run.
        ASSERT_NE(db, nullptr) << error;
        // The lookup goes through the common base, which any of the kinds satisfies. The class
        // name check below proves that the row produced the right one.
        const auto* s = db->Find<EffectSettings>(SimKit::SimAssetId{9001});
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(std::string(s->Class().Name), k.className);
        EXPECT_EQ(s->Code, "fx");
        EXPECT_EQ(s->Targets, AuraTarget::Ally);
        std::vector<ParameterForView> p;
        // The call succeeds for kinds without grades too. Having nothing to show is expressed by
        // an empty list, not by false.
        EXPECT_TRUE(s->TryGetParametersForView("fx", 0, p));
        // "fx" has no part after a "_" and so means the variant "default", which EffectFile puts
        // at index 1. The way back joins the asset's Code, a "_" and the variant key:
        // "fx_default".
        if (k.grade != nullptr) {
            EXPECT_EQ(s->GetSettingsVariantIndex("fx"), 1);
            EXPECT_EQ(s->GetSettingsCodeByVariantIndex(1), "fx_default");
        }
        // This asks whether a number is expected, not whether it is nonzero: a row with 0 still
        // requires a parameter to be there.
        if (k.firstShown) {
            ASSERT_FALSE(p.empty());
            // Shown divides by 65536, a power of two, so the double is exact and plain equality is
            // enough.
            EXPECT_EQ(Shown(p[0].Value), *k.firstShown);
        } else {
            EXPECT_TRUE(p.empty());
        }

        // A kind without grades has no grade member to damage, so its Code gets a number where
        // text is expected. That is why those rows name "Code" as the member.
        std::string damaged;
        if (k.damaged != nullptr) {
            damaged = EffectFile(k, k.damaged);
        } else {
            damaged = R"({"assets": [{"id": 9001, "class": ")" + std::string(k.className) +
                      R"(", "path": "effects/fx", "data": {"Code": 7}}]})";
        }
        // One bad member refuses the whole load: the result is null, not a database without that
        // asset.
        EXPECT_EQ(content.Load({{"effects.json", damaged}}, error), nullptr);
        // The message has to lead from the file through the asset path to the member, so that the
        // row can be found in the content.
        EXPECT_NE(error.find("effects.json"), std::string::npos) << error;
        EXPECT_NE(error.find("effects/fx"), std::string::npos) << error;
        EXPECT_NE(error.find(k.member), std::string::npos) << error;
        if (k.damaged != nullptr) {
            // Positions in the message count from zero: the damaged grade is the sole one of the
            // second variant, hence variant #1 and Grades[0].
            EXPECT_NE(error.find("variant #1 \"default\": Grades[0]"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
