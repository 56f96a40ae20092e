/*
 * Checks the timing and value queries of the spell card settings types, using 16.16 fixed-point
 * numbers where raw 65536 is 1. Most tests fill a spell's Parameters directly and compare its
 * answers to hand-computed raw values; one compares several kinds through their shared base type,
 * and the last loads JSON rows. The recurring rule is that DurationCombatUse is the spell's own
 * working time plus a margin of 0.5 (raw 32768), so a spell with nothing configured still reports
 * the margin.
 */
#include <memory>

#include <gtest/gtest.h>

#include "sim/rules/settings/BerserkSpellCardSettings.h"
#include "sim/rules/settings/ChainLightningSpellCardSettings.h"
#include "sim/rules/settings/FearSpellCardSettings.h"
#include "sim/rules/settings/FireballSpellCardSettings.h"
#include "sim/rules/settings/LightningSpellCardSettings.h"
#include "sim/rules/settings/MeteorShowerSpellCardSettings.h"
#include "sim/rules/settings/PoisonSpellCardSettings.h"
#include "sim/rules/settings/TrapDamageSpellCardSettings.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::FixedPoint;
using SimKit::FixedVector3;

FixedPoint Raw(int64_t raw) { return FixedPoint::FromRaw(raw); }

TEST(SpellCardSettings, FireballTimingFromItsFlight) {
    FireballSpellCardSettings fireball;
    fireball.ProjectileStartPositionOffset = FixedVector3(FixedPoint::Zero, FixedPoint::FromInt(10), FixedPoint::Zero);
    fireball.Parameters.ProjectileVelocity = FixedPoint::FromInt(20);
    // The flight is distance over velocity: 10 / 20 = 0.5, raw 32768. The combat duration adds the
    // 0.5 margin and reaches exactly 1.
    EXPECT_EQ(fireball.ApproximateTimeApply(), Raw(32768));
    EXPECT_EQ(fireball.DurationCombatUse(), FixedPoint::One);
    fireball.Parameters.ProjectileVelocity = FixedPoint::Zero;
    // A zero velocity must give a flight time of zero instead of a division by zero, which leaves
    // only the margin in the duration.
    EXPECT_EQ(fireball.ApproximateTimeApply(), FixedPoint::Zero);
    EXPECT_EQ(fireball.DurationCombatUse(), Raw(32768));
}

TEST(SpellCardSettings, MeteorShowerTimingAddsOneDelayPerMeteor) {
    MeteorShowerSpellCardSettings meteors;
    // The offset (6, 8, 0) has length 10, so at velocity 10 the flight lasts exactly 1. Using two
    // axes shows that the full vector length counts, not just the height.
    meteors.ProjectileStartPositionOffset = FixedVector3(FixedPoint::FromInt(6), FixedPoint::FromInt(8), FixedPoint::Zero);
    meteors.Parameters.ProjectileVelocity = FixedPoint::FromInt(10);
    meteors.Parameters.DeltaTime = FixedPoint::FromFloat(0.2f);  // raw 13107
    meteors.Parameters.Positions.resize(5);
    EXPECT_EQ(meteors.AmountShots(), 5);
    EXPECT_EQ(meteors.ApproximateTimeApply(), FixedPoint::One);
    // 1 + 5 x 0.2 + 0.5: 2.5 less the five truncated fifths of 0.2.
    EXPECT_EQ(meteors.DurationCombatUse(), Raw(65536 + 5 * 13107 + 32768));
    // The exact raw sum is 163839, one unit short of 2.5 x 65536 = 163840, hence a tolerance here
    // instead of equality.
    EXPECT_NEAR(static_cast<double>(meteors.DurationCombatUse().RawValue) / 65536.0, 2.5, 1e-4);
    meteors.Parameters.Positions.clear();
    EXPECT_EQ(meteors.AmountShots(), 0);
    // With no positions the per-meteor term vanishes, but the flight and the margin remain: 1 +
    // 0.5.
    EXPECT_EQ(meteors.DurationCombatUse(), Raw(65536 + 32768));
}

TEST(SpellCardSettings, ChainLightningActsForItsHits) {
    ChainLightningSpellCardSettings chain;
    chain.Parameters.AmountHits = 4;
    chain.Parameters.HitSpeed = Raw(16384);
    chain.Parameters.Damage = FixedPoint::FromInt(30);
    // Four hits at 0.25 each take 1, and the margin brings it to 1.5, raw 98304.
    EXPECT_EQ(chain.DurationCombatUse(), Raw(98304));
    // The interval set in Parameters only feeds the duration; the HitSpeed() query still answers
    // zero for this kind.
    EXPECT_EQ(chain.HitSpeed(), FixedPoint::Zero);
    EXPECT_EQ(chain.AmountShots(), 4);
    EXPECT_EQ(chain.Damage(), FixedPoint::FromInt(30));
}

TEST(SpellCardSettings, TrapReportsCooldownAndHealth) {
    TrapDamageSpellCardSettings trap;
    trap.Parameters.Cooldown = FixedPoint::FromInt(2);
    trap.Parameters.Health = FixedPoint::FromInt(50);
    trap.Parameters.Damage = FixedPoint::FromInt(40);
    EXPECT_EQ(trap.HitSpeed(), FixedPoint::FromInt(2));
    EXPECT_EQ(trap.Health(), FixedPoint::FromInt(50));
    EXPECT_EQ(trap.Damage(), FixedPoint::FromInt(40));
    // The cooldown of 2 is reported as hit speed but does not lengthen the combat use, which stays
    // at the bare margin.
    EXPECT_EQ(trap.DurationCombatUse(), Raw(32768));
}

TEST(SpellCardSettings, EveryKindActsAtLeastItsMargin) {
    std::vector<std::unique_ptr<BaseSpellCardSettings>> spells;
    auto berserk = std::make_unique<BerserkSpellCardSettings>();
    berserk->Parameters.Duration = FixedPoint::FromInt(6);
    auto fear = std::make_unique<FearSpellCardSettings>();
    fear->Parameters.Duration = FixedPoint::FromInt(3);
    auto poison = std::make_unique<PoisonSpellCardSettings>();
    poison->Parameters.Duration = FixedPoint::FromInt(4);
    poison->Parameters.HitSpeed = Raw(32768);
    // The push order matters: the durations table below and the checks on indices 0, 2 and 5 rely
    // on it.
    spells.push_back(std::move(berserk));
    spells.push_back(std::move(fear));
    spells.push_back(std::move(poison));
    spells.push_back(std::make_unique<ChainLightningSpellCardSettings>());
    spells.push_back(std::make_unique<FireballSpellCardSettings>());
    spells.push_back(std::make_unique<LightningSpellCardSettings>());
    spells.push_back(std::make_unique<MeteorShowerSpellCardSettings>());
    spells.push_back(std::make_unique<TrapDamageSpellCardSettings>());
    // Only the first three spells were given a Duration, so they expect 6.5, 3.5 and 4.5. The
    // other five are left at their defaults and expect 0.5.
    const int64_t durations[] = {6 * 65536 + 32768, 3 * 65536 + 32768, 4 * 65536 + 32768, 32768, 32768, 32768, 32768, 32768};
    for (size_t i = 0; i < spells.size(); ++i) {
        EXPECT_GE(spells[i]->DurationCombatUse(), spells[i]->additionalTimeForCombatUse) << spells[i]->Class().Name;
        EXPECT_EQ(spells[i]->DurationCombatUse().RawValue, durations[i]) << spells[i]->Class().Name;
    }
    EXPECT_EQ(spells[0]->Duration(), FixedPoint::FromInt(6));
    EXPECT_EQ(spells[2]->HitSpeed(), Raw(32768));
    EXPECT_EQ(spells[5]->AmountShots(), 1);
}

TEST(SpellCardSettings, OnlyProjectileSpellsNameProjectileVisuals) {
    FireballSpellCardSettings fireball;
    fireball.ProjectileBodyCode = "fireball";
    fireball.ProjectileHitCode = "scorch";
    // Non-empty starting values prove that the call overwrites both outputs.
    std::string body = "stale", hit = "stale";
    EXPECT_TRUE(fireball.GetProjectile(body, hit));
    EXPECT_EQ(body, "fireball");
    EXPECT_EQ(hit, "scorch");
    // A spell without a projectile returns false and also clears both strings, so the names from
    // the previous call cannot leak through.
    EXPECT_FALSE(LightningSpellCardSettings{}.GetProjectile(body, hit));
    EXPECT_TRUE(body.empty() && hit.empty());
}

TEST(SpellCardSettings, RowFillsSharedKeysAreaAndParameters) {
    MeteorShowerSpellCardSettings meteors;
    meteors.ProjectileBodyCode = "meteor";
    std::string error;
    ASSERT_TRUE(meteors.SetJSONData(R"({"Mana": 6, "CardType": 8, "EffectSlots": "burn", "Area": 6.5,
        "Parameters": {"Damage": 80, "RadiusDamage": 2, "DeltaTime": 0.2, "ProjectileVelocity": 10,
                       "Positions": [{"X": 0, "Y": 0}, {"X": 2, "Y": -1}], "PositionRandomRadius": 0.5}})",
                                    error))
        << error;
    EXPECT_EQ(meteors.Mana, 6);
    EXPECT_EQ(meteors.CardType, CardType::Spell);
    // A single string in the row is accepted for a list field and becomes a list of one.
    EXPECT_EQ(meteors.EffectSlots, std::vector<std::string>{"burn"});
    // 6.5 x 65536 = 425984, so this area converts without rounding.
    EXPECT_EQ(meteors.Area, Raw(425984));
    EXPECT_EQ(meteors.Parameters.DeltaTime, Raw(13107));
    EXPECT_EQ(meteors.AmountShots(), 2);
    EXPECT_EQ(meteors.Parameters.Positions[1], SimKit::FixedVector2(FixedPoint::FromInt(2), FixedPoint::FromInt(-1)));
    // The row has no key for the body code, so the value set beforehand survives: loading overlays
    // the keys present and does not reset the rest.
    EXPECT_EQ(meteors.ProjectileBodyCode, "meteor");
    EXPECT_EQ(meteors.additionalTimeForCombatUse, Raw(32768));

    ChainLightningSpellCardSettings chain;
    chain.Parameters.AmountHits = 4;
    // Area is valid and comes before the bad AmountHits, yet it must not be applied either. A
    // failed load leaves the object as it was, and the error gives the path to the offending key.
    EXPECT_FALSE(chain.SetJSONData(R"({"Area": 2, "Parameters": {"AmountHits": 2.5}})", error));
    EXPECT_EQ(error, "Parameters: AmountHits: expected an integer");
    EXPECT_EQ(chain.Parameters.AmountHits, 4);
    EXPECT_EQ(chain.Area, FixedPoint::Zero);

    FearSpellCardSettings fear;
    ASSERT_TRUE(fear.SetJSONData(R"({"Parameters": {"Aura": "dread", "Duration": 4}})", error)) << error;
    EXPECT_EQ(fear.Parameters.Aura, "dread");
    EXPECT_EQ(fear.Duration(), FixedPoint::FromInt(4));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
