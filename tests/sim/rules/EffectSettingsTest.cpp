// Effect settings: the grade-value conversion, variant and grade lookup and view numbers. The loading of
// every perk and aura kind from content rows is in EffectKindsLoadTest.cpp.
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

// The check is an EXPECT because a fatal gtest assertion needs a function returning void. After a
// failed lookup the values still come back and the caller's comparison fails as well.
std::vector<double> ShownParameters(const EffectSettings& s, const std::string& code, int32_t grade) {
    std::vector<ParameterForView> p;
    EXPECT_TRUE(s.TryGetParametersForView(code, grade, p));
    std::vector<double> out;
    for (const auto& x : p) out.push_back(Shown(x.Value));
    return out;
}

// The product with 65536 is cut toward zero, not rounded: 1.1 gives 72089.6 and becomes 72089. The
// negative case tells truncation from flooring, since -6553.6 has to become -6553 and not -6554.
TEST(EffectSettings, DecimalsConvertByTruncatingTheSinglePrecisionProduct) {
    struct Case {
        const char* written;
        int64_t raw;
    } cases[] = {{"1.1", 72089}, {"0.1", 6553}, {"-0.1", -6553}, {"1.25", 81920}, {"0.7", 45875}, {"1.2", 78643}};
    for (const Case& c : cases) {
        StunPerkSettings s;
        std::string error;
        ASSERT_TRUE(s.SetJSONData({Variant("default", std::string(R"({"Duration": )") + c.written + "}")}, error)) << error;
        StunPerkContainer record;
        // The settings object was given no Code, yet "stun_default" is found: the variant lookup
        // looks at the part after the "_".
        ASSERT_TRUE(s.TryGetGradeContainer("stun_default", 0, record));
        EXPECT_EQ(record.Duration.RawValue, c.raw) << c.written;
    }
}

TEST(EffectSettings, ViewNumbersAreExactOnRawValues) {
    std::string error;
    SlowdownProjectilePerkSettings slow;
    ASSERT_TRUE(slow.SetJSONData({Variant("default", R"({"MoveSpeedMultiplier": 0.7, "AttackSpeedMultiplier": 1, "Duration": 2})")}, error)) << error;
    // The truncated raw value is what gets shown. 0.7 is stored as 45875, so the slowdown is
    // (65536 - 45875) * 100 = 1966100 raw, or 30.00030517578125. A multiplier of 1 shows as 0, and
    // the duration stays in its own unit.
    EXPECT_EQ(ShownParameters(slow, "slow", 0), (std::vector<double>{30.00030517578125, 0.0, 2.0}));

    HitSpeedPerkSettings hit;
    ASSERT_TRUE(hit.SetJSONData({Variant("default", R"({"Percent": 1.2})")}, error)) << error;
    // 1.2 is stored as 78643; the gain of 13107 times 100 is 1310700 raw, a little under 20.
    EXPECT_EQ(ShownParameters(hit, "hit", 0), (std::vector<double>{19.99969482421875}));

    ShotThroughPerkSettings shot;
    ASSERT_TRUE(shot.SetJSONData({Variant("a", R"({"DamageMultipliers": [0.8, 0.8, 0.5], "IsArmorPiercing": true})"),
                                  Variant("b", R"({"DamageMultipliers": [0.5, 0.5]})")},
                                 error)) << error;
    // The multipliers build up from target to target, with a truncation at each product. 0.8 is
    // stored as 52428; the second number is 52428 * 52428 >> 16 = 41941, and halving that gives
    // 20970. Times 100 and over 65536 these are the three expected numbers. Variant "b" shows the
    // same without rounding: 50, then 25.
    EXPECT_EQ(ShownParameters(shot, "shot_a", 0), (std::vector<double>{79.998779296875, 63.99688720703125, 31.9976806640625}));
    EXPECT_EQ(ShownParameters(shot, "shot_b", 0), (std::vector<double>{50.0, 25.0}));

    ChargePerkSettings charge;
    ASSERT_TRUE(charge.SetJSONData({Variant("default", R"({"MoveSpeedMultiplier": 1.5, "SpeedUpDistance": 3, "WorksOnce": true})")}, error));
    // The third parameter has the value 0 although WorksOnce is true, so the flag cannot be read
    // from the number.
    EXPECT_EQ(ShownParameters(charge, "charge", 0), (std::vector<double>{50.0, 3.0, 0.0}));

    HawkEyeAuraSettings hawk;
    ASSERT_TRUE(hawk.SetJSONData({Variant("default", R"({"Radius": 4, "MaxDistanceMultiplier": 1.5, "DamageMultiplier": 1.25})")}, error));
    EXPECT_EQ(ShownParameters(hawk, "hawk", 0), (std::vector<double>{4.0, 50.0, 25.0}));
}

// An upgrade is announced per parameter by comparing a grade with the next one. HP goes from 3 to
// 5, which gives a delta of 2 (raw 131072), while Radius and HitSpeed are equal in both grades and
// cannot be graded. Both grades stand in one string because Variant pastes its text between the
// brackets of the Grades array.
TEST(EffectSettings, NextGradeDeltasAndClampedGrades) {
    HealAuraSettings heal;
    std::string error;
    ASSERT_TRUE(heal.SetJSONData({Variant("default", R"({"Radius": 3, "HP": 3, "HitSpeed": 1}, {"Radius": 3, "HP": 5, "HitSpeed": 1})")}, error));
    std::vector<ParameterForView> p;
    ASSERT_TRUE(heal.TryGetParametersForView("heal", 0, p));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_FALSE(p[0].CanGrade);
    EXPECT_TRUE(p[1].CanGrade);
    EXPECT_EQ(p[1].DeltaGrade.RawValue, 2 * 65536);
    EXPECT_FALSE(p[2].CanGrade);
    // The last grade compares with itself; a grade past the end reads the last one.
    for (int32_t grade : {1, 9}) {
        ASSERT_TRUE(heal.TryGetParametersForView("heal", grade, p));
        EXPECT_EQ(p[1].Value.RawValue, 5 * 65536);
        for (const auto& x : p) {
            EXPECT_FALSE(x.CanGrade);
            EXPECT_EQ(x.DeltaGrade.RawValue, 0);
        }
    }
    // Grades are clamped at the lower end too: -1 reads the first grade.
    const HealAuraGrade* first = heal.TryGetGrade("heal", -1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->HP.RawValue, 3 * 65536);
}

// The variants stand as "strong", "default" and a second "strong". A code without a second part
// selects "default" wherever it stands, here at index 1.
TEST(EffectSettings, VariantsAreChosenByTheKeysSecondPart) {
    AuraSpawnPerkSettings s;
    s.Code = "spawn";
    std::string error;
    ASSERT_TRUE(s.SetJSONData({Variant("strong", R"({"AuraCode": "heal_big", "Duration": 9})"),
                               Variant("default", R"({"AuraCode": "heal_a", "Duration": 1}, {"AuraCode": "heal_b", "Duration": 2}, {"AuraCode": "heal_c", "Duration": 3})"),
                               Variant("strong", R"({"AuraCode": "shadowed", "Duration": 0})")},
                              error)) << error;
    EXPECT_EQ(s.GetSettingsVariantIndex("spawn"), 1);
    EXPECT_EQ(s.GetSettingsVariantIndex("spawn_default"), 1);
    EXPECT_EQ(s.GetSettingsVariantIndex("spawn_strong"), 0);  // the first of two equal keys
    // An unknown key also gives index 0, the index of a real variant, so 0 alone does not prove a
    // match. TryGetGradeContainer reports such a miss by returning false.
    EXPECT_EQ(s.GetSettingsVariantIndex("spawn_none"), 0);
    EXPECT_EQ(s.GetSettingsCodeByVariantIndex(1), "spawn_default");
    // An index past the end falls back to the first variant's code.
    EXPECT_EQ(s.GetSettingsCodeByVariantIndex(7), "spawn_strong");

    AuraSpawnPerkContainer record;
    ASSERT_TRUE(s.TryGetGradeContainer("spawn", 7, record));
    // The record keeps the grade that was asked for, 7, while its values come from the last
    // existing grade, the third.
    EXPECT_EQ(record.IdGrade, 7);
    EXPECT_EQ(record.AuraCode, "heal_c");
    EXPECT_EQ(record.Duration.RawValue, 3 * 65536);
    ASSERT_TRUE(s.TryGetGradeContainer("spawn_strong", 0, record));
    EXPECT_EQ(record.AuraCode, "heal_big");

    // A key with two "_" names the variant "default" of a code no asset has; here the variant lookup
    // alone sees "default".
    record.AuraCode = "left over";
    // A failed lookup resets the record, so nothing from an earlier call remains in it.
    EXPECT_FALSE(s.TryGetGradeContainer("spawn_missing", 0, record));
    EXPECT_EQ(record.AuraCode, "");
    EXPECT_EQ(record.IdGrade, 0);
    // The list starts with one entry so that the clearing on a miss can be seen.
    std::vector<ParameterForView> p{ParameterForView{}};
    EXPECT_FALSE(s.TryGetParametersForView("spawn_missing", 0, p));
    EXPECT_TRUE(p.empty());
}

TEST(EffectSettings, AssetFieldsReachTheRecordAndUngradedKindsStayEmpty) {
    std::string error;
    ArmorPiercingPerkSettings ap;
    // The flag belongs to the asset and is not part of the variant texts. It still has to reach
    // the record for both variants and for a grade past the end.
    ap.ForRandedAttack = true;
    ASSERT_TRUE(ap.SetJSONData({Variant("default", R"({"IgnorePercent": 0.5}, {"IgnorePercent": 0.75})"), Variant("x", R"({"IgnorePercent": 1})")}, error));
    for (const char* code : {"ap", "ap_x"}) {
        for (int32_t grade : {0, 1, 5}) {
            ArmorPiercingPerkContainer r;
            ASSERT_TRUE(ap.TryGetGradeContainer(code, grade, r));
            EXPECT_TRUE(r.ForRandedAttack);
        }
    }
    LimitedShellsPerkSettings ls;
    // The attack reference is another asset field: it is copied into the record next to the graded
    // Count, but the view shows the Count alone.
    ls.attack.Id.Value = 2001;
    ASSERT_TRUE(ls.SetJSONData({Variant("default", R"({"Count": 4})")}, error));
    LimitedShellsContainer shells;
    ASSERT_TRUE(ls.TryGetGradeContainer("ls", 3, shells));
    EXPECT_EQ(shells.Attack.Id.Value, 2001);
    EXPECT_EQ(shells.Count, 4);
    EXPECT_EQ(ShownParameters(ls, "ls", 0), (std::vector<double>{4.0}));

    MatryoshkaPerkSettings m;
    ASSERT_TRUE(m.SetJSONData({Variant("default", R"({"SquadCode": "small"}, {"SquadCode": "big"})")}, error));
    std::vector<std::string> squads{"kept"};
    // The squads are appended, so "kept" stays. "small" comes from the first grade and "big" from
    // the second is not added; an unknown variant adds nothing.
    m.GetPerkDependentSquads("m", squads);
    m.GetPerkDependentSquads("m_missing", squads);
    EXPECT_EQ(squads, (std::vector<std::string>{"kept", "small"}));

    BlankPerkSettings blank;
    ImmunityToMagicPerkSettings immunity;
    // These two kinds have no grades. Showing parameters still succeeds, clears the list and
    // leaves it empty, and the variant queries answer with index 0 and an empty code.
    for (const EffectSettings* s : std::initializer_list<const EffectSettings*>{&blank, &immunity}) {
        std::vector<ParameterForView> p{ParameterForView{}};
        EXPECT_TRUE(s->TryGetParametersForView("x", 0, p));
        EXPECT_TRUE(p.empty());
        EXPECT_EQ(s->GetSettingsVariantIndex("x_y"), 0);
        EXPECT_EQ(s->GetSettingsCodeByVariantIndex(0), "");
    }
}

// SetJSONData replaces the variants as a whole or not at all. After each refusal the "default"
// variant from the first call must still answer with its multiplier of 2.
TEST(EffectSettings, ABrokenTextLeavesTheTablesAsTheyWere) {
    ChargePerkSettings s;
    std::string error;
    ASSERT_TRUE(s.SetJSONData({Variant("default", R"({"MoveSpeedMultiplier": 2})")}, error));
    // The texts fail in different ways: one that is not JSON, a variant without Data, a number
    // where a bool is expected, and a number too large for the fixed-point type. In the first two,
    // valid variants come before the broken one, so storing them while reading would be noticed.
    const std::vector<std::string> broken[] = {
        {Variant("a", "{}"), Variant("b", "{}"), "{not json"},
        {Variant("a", "{}"), R"({"Key": "b"})"},
        {Variant("a", R"({"WorksOnce": 3})")},
        {Variant("a", R"({"SpeedUpDistance": 1e30})")},
    };
    for (const auto& texts : broken) {
        EXPECT_FALSE(s.SetJSONData(texts, error));
        ChargePerkContainer r;
        ASSERT_TRUE(s.TryGetGradeContainer("charge", 0, r)) << error;
        EXPECT_EQ(r.MoveSpeedMultiplier.RawValue, 2 * 65536);
    }
    // A missing member stays zero; Roshambo modifiers keep their order.
    ASSERT_TRUE(s.SetJSONData({Variant("default", R"({"MoveSpeedMultiplier": 1.5, "Unknown": 1})")}, error));
    ChargePerkContainer r;
    ASSERT_TRUE(s.TryGetGradeContainer("charge", 0, r));
    // The unknown member did not stop the load, and the members left out read as false and zero,
    // also after an earlier load into the same object.
    EXPECT_FALSE(r.WorksOnce);
    EXPECT_EQ(r.SpeedUpDistance.RawValue, 0);

    RoshamboPerkSettings rps;
    // The type numbers are enum values: 2 is Archer, 5 is HorseArcher and 0 is Swordsman. The
    // value 1.5 is raw 98304.
    ASSERT_TRUE(rps.SetJSONData({Variant("default", R"({"Modifiers": [{"Value": 1.5, "Types": [2, 5]}, {"Value": 0.5, "Types": [0]}]})")}, error)) << error;
    RoshamboPerkContainer mods;
    ASSERT_TRUE(rps.TryGetGradeContainer("rps", 0, mods));
    ASSERT_EQ(mods.Modifiers.size(), 2u);
    EXPECT_EQ(mods.Modifiers[0].Value.RawValue, 98304);
    EXPECT_EQ(mods.Modifiers[0].Types, (std::vector<CardType>{CardType::Archer, CardType::HorseArcher}));
    EXPECT_EQ(mods.Modifiers[1].Types, (std::vector<CardType>{CardType::Swordsman}));
    // The modifiers reach the record but are not shown: the lookup succeeds with an empty list.
    EXPECT_TRUE(ShownParameters(rps, "rps", 0).empty());
}

}  // namespace
}  // namespace Halvrek::Systems::Test
