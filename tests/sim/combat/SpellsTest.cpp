// Spells: the cast and its win points, the chain's weakening jumps, the meteor pattern's delays, and
// the life cycles of fear and berserk.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EffectsFixture.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/rules/settings/BerserkSpellCardSettings.h"
#include "sim/rules/settings/ChainLightningSpellCardSettings.h"
#include "sim/rules/settings/FearSpellCardSettings.h"
#include "sim/rules/settings/FireballSpellCardSettings.h"
#include "sim/rules/settings/LightningSpellCardSettings.h"
#include "sim/rules/settings/MeteorShowerSpellCardSettings.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/ChainLightningSpellHolder.h"
#include "sim/schema/components/SquadFearEffect.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/TroopBerserk.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/events/EventShowChainLightingEffectSpell.h"

namespace Halvrek::Systems::Test {
namespace {

// Casts spell cards by id in a small simulated battle and compares the recorded hits, launches,
// signals and components with fixed-point expectations. A test fills an EffectsContent with card
// settings, lists squads as a side plus unit positions, and hands both to an EffectsRun, which
// casts, steps ticks and keeps the records. Add returns a reference to the settings, so values are
// set before the run that is to read them. Time is counted in ticks of 1/32 s, and the ends of
// fear and berserk are pinned from both sides: still there one tick early, gone on the tick
// itself.
constexpr int64_t LightningId = 601;
constexpr int64_t ChainId = 602;
constexpr int64_t MeteorId = 603;
constexpr int64_t FireballId = 604;
constexpr int64_t FearId = 605;
constexpr int64_t BerserkId = 606;
// 0.7 x 65536 is 45875.2, so the raw value is slightly below 0.7. Products built from it fall just
// short of the round decimal numbers.
constexpr int64_t Raw07 = 45875;  // 0.7 as the settings read it

// Damage factor of a grade, with grade 8 as the neutral one. Raw 72089 is about 1.1, so grade 8
// gives 1, grade 9 gives 1.1, grade 10 gives 1.21, and grades below 8 give less than 1.
FixedPoint Grade(int32_t g) { return FixedPoint::PowInt(FixedPoint::FromRaw(72089), g - 8); }

TEST(Spells, LightningStrikesTheNearestEnemyAndACastWithoutTargetStillCounts) {
    EffectsContent content;
    auto& lightning = content.Add<LightningSpellCardSettings>(LightningId);
    lightning.Mana = 2;
    lightning.CardType = CardType::Spell;
    lightning.Area = Fx(3);
    lightning.Parameters.Damage = Fx(90);
    struct Case {
        const char* name;
        FixedVector3 at;
        int32_t grade;
        bool strikes;
        // Where the cast is recorded: the struck body's position on a hit, otherwise the cast
        // point itself.
        FixedVector3 shownAt;
    };
    // An enemy unit at (4, 0), a friendly one at (1, 0).
    const std::vector<SquadSpec> squads = {{1, {Point(4, 0)}}, {0, {Point(1, 0)}}};
    // Distances to the enemy at (4, 0) are 2, 3, 7 and 1 in turn, against an Area of 3. The second
    // case sits exactly on the limit and pins the comparison as strict.
    const Case cases[] = {
        {"the friendly unit is nearer, the enemy is struck and the cast shown on it", Point(2, 0), 8, true, Point(4, 0)},
        {"an enemy exactly Area away is outside", Point(1, 0), 8, false, Point(1, 0)},
        {"no enemy within the area: no damage, shown at the cast point", Point(-3, 0), 0, false, Point(-3, 0)},
        {"a higher grade strikes harder", Point(3, 0), 10, true, Point(4, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case keeps the counts of casts, hits and rewards starting from zero.
        EffectsRun run(content, squads);
        run.Cast(LightningId, c.at, c.grade);
        ASSERT_EQ(run.casts.size(), 1u);
        EXPECT_EQ(run.casts[0], c.shownAt);
        // The friendly unit stands within the area in some cases, so the count of hits also shows
        // that it is not struck in the enemy's place.
        ASSERT_EQ(run.hits.size(), c.strikes ? 1u : 0u);
        if (c.strikes) {
            EXPECT_EQ(run.hits[0].value, Fx(90) * Grade(c.grade));
        }
        // The card's win points go out with the caster's index: mana x coefficient 1 x 1.1^grade.
        ASSERT_EQ(run.log.rewards.size(), 1u);
        EXPECT_EQ(run.log.rewards[0].first, 0);
        // The reward's exponent is the grade itself, while damage uses the grade minus 8. At grade
        // 8 the damage stays 90, but the reward is already 2 x 1.1^8, about 4.29.
        EXPECT_EQ(run.log.rewards[0].second, Fx(2) * FixedPoint::PowInt(FixedPoint::FromRaw(72089), c.grade));
    }
    // The table computes its grade 0 reward with PowInt as well. Comparing with the literal 2
    // shows that the power of zero leaves the mana unchanged.
    EffectsRun run(content, squads);
    run.Cast(LightningId, Point(-3, 0), 0);
    EXPECT_EQ(run.log.rewards[0].second, Fx(2)) << "grade 0: the mana itself";
}

// Traced from the cast point (0, 0): the nearest enemy is (1, 0). From there (-3, 0) is 4 away and
// (3, 0) only 2, so the chain goes to (-3, 0) first and to (3, 0) last. That last jump spans 6,
// more than the Area of 5, so the area is measured around the cast point and not around the last
// body struck.
TEST(Spells, ChainLightningJumpsFarthestFirstEachJumpWeakerAndNeverTwiceOnOneBody) {
    EffectsContent content;
    auto& chain = content.Add<ChainLightningSpellCardSettings>(ChainId);
    chain.Mana = 4;
    chain.Area = Fx(5);
    chain.Parameters.Damage = Fx(100);
    // The factor is the share of damage that is kept, not the share taken off: the strikes go 100,
    // 70, 49 and not 100, 30, 9.
    chain.Parameters.PercentReductionDamage = FxRaw(Raw07);
    chain.Parameters.HitSpeed = FxRaw(16384);  // 0.25 s: 8 ticks
    struct Case {
        int32_t amountHits;
        std::vector<int64_t> values;  // raw, in order
        std::vector<size_t> units;    // which unit of the enemy squad, in order
    };
    // Enemy units at (1,0), (3,0), (-3,0); one outside the area at (7,0); a friendly unit at (0,1).
    const std::vector<SquadSpec> squads = {{1, {Point(1, 0), Point(3, 0), Point(-3, 0), Point(7, 0)}}, {0, {Point(0, 1)}}};
    // The expected strikes repeat the multiplications in fixed point, each on the previous result,
    // so that raw values can be compared exactly. The second is raw 4587500, the third raw
    // 3211236.
    const int64_t first = Fx(100).RawValue;
    const int64_t second = (FxRaw(Raw07) * Fx(100)).RawValue;
    const int64_t third = (FxRaw(second) * FxRaw(Raw07)).RawValue;
    const Case cases[] = {
        {1, {first}, {0}},
        {3, {first, second, third}, {0, 2, 1}},  // nearest, then the farthest from the last struck
        {6, {first, second, third}, {0, 2, 1}},  // ends early: no body left in the area
    };
    // Checks the expectations themselves against the plain decimals. The truncated 0.7 makes them
    // about 69.9997 and 48.9996, hence the small tolerance.
    EXPECT_NEAR(static_cast<double>(second) / 65536.0, 70.0, 0.001);
    EXPECT_NEAR(static_cast<double>(third) / 65536.0, 49.0, 0.001);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amountHits);
        // Has to be set before Twice is called, since the runs inside it read the jump count from
        // these shared settings.
        chain.Parameters.AmountHits = c.amountHits;
        Twice(content, squads, [&](EffectsRun& run) {
            // Cast without a grade uses the neutral factor, which is why the first strike is
            // expected at its full 100.
            run.Cast(ChainId, Point(0, 0));
            const int32_t castTick = run.Tick();
            // The holder carries the jumps still to come. With a single hit there are none, so no
            // holder may be created.
            EXPECT_EQ(run.frame.ComponentCount<ChainLightningSpellHolder>(), c.amountHits > 1 ? 1 : 0);
            // Six hits would need five jumps of 8 ticks, which is 40 ticks. Waiting that long
            // would reveal a fourth strike if the chain failed to stop after the third body.
            run.Ticks(40);
            ASSERT_EQ(run.hits.size(), c.values.size());
            const std::vector<EntityHandle> units = run.Units(0);
            for (size_t i = 0; i < c.values.size(); ++i) {
                EXPECT_EQ(run.hits[i].value.RawValue, c.values[i]) << "strike " << i;
                EXPECT_EQ(run.hits[i].body, units[c.units[i]]) << "strike " << i;
                EXPECT_EQ(run.hits[i].tick, castTick + 8 * static_cast<int32_t>(i)) << "one HitSpeed after the previous";
            }
            // The effect event belongs to a jump between two bodies, so the first strike raises
            // none: three strikes give two events, one strike gives zero.
            EXPECT_EQ(run.Count(EventShowChainLightingEffectSpell::ID), static_cast<int32_t>(c.values.size()) - 1);
            EXPECT_EQ(run.frame.ComponentCount<ChainLightningSpellHolder>(), 0) << "the holder is gone";
        });
    }
}

// The five pattern points lie 2, 3, 4, 5 and 6 from the centre. Because these distances all
// differ, each launch can be matched to its point even after the pattern has been turned by an
// angle the test does not know.
TEST(Spells, MeteorShowerFallsOnEveryPatternPointDeltaTimeApart) {
    EffectsContent content;
    auto& meteor = content.Add<MeteorShowerSpellCardSettings>(MeteorId);
    meteor.Mana = 6;
    meteor.Parameters.Damage = Fx(80);
    meteor.Parameters.RadiusDamage = Fx(2);
    meteor.Parameters.DeltaTime = FxRaw(13107);  // 0.2
    meteor.ProjectileStartPositionOffset = FixedVector3{Fx(1), Fx(10), Fx(2)};
    struct Case {
        const char* name;
        std::vector<SimKit::FixedVector2> positions;
        int32_t player;
    };
    const Case cases[] = {
        {"five points, player 0",
         {{Fx(2), Fx(0)}, {Fx(0), Fx(3)}, {Fx(-4), Fx(0)}, {Fx(0), Fx(-5)}, {Fx(6), Fx(0)}},
         0},
        {"five points, player 1: the start offset is mirrored",
         {{Fx(2), Fx(0)}, {Fx(0), Fx(3)}, {Fx(-4), Fx(0)}, {Fx(0), Fx(-5)}, {Fx(6), Fx(0)}},
         1},
        {"no points: nothing falls", {}, 0},
    };
    const FixedVector3 at = Point(10, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        meteor.Parameters.Positions = c.positions;
        Twice(content, {}, [&](EffectsRun& run) {
            run.Cast(MeteorId, at, 8, c.player);
            EXPECT_EQ(run.casts.size(), 1u) << "cast even when nothing falls";
            // All launches are logged at the cast, before any tick has been stepped. The spacing
            // in time is carried by each launch's delay.
            ASSERT_EQ(run.log.launches.size(), c.positions.size());
            std::vector<int64_t> distances;
            bool turned = false;
            for (size_t i = 0; i < run.log.launches.size(); ++i) {
                const Launch& l = run.log.launches[i];
                EXPECT_EQ(l.delay.RawValue, 13107 * static_cast<int64_t>(i)) << "0, 0.2, 0.4, 0.6, 0.8";
                // For player 1 the X and Z parts change sign and the height stays: (1, 10, 2)
                // becomes (-1, 10, -2).
                const FixedVector3 offset = c.player == 0 ? FixedVector3{Fx(1), Fx(10), Fx(2)} : FixedVector3{Fx(-1), Fx(10), Fx(-2)};
                EXPECT_EQ(l.start, l.target + offset);
                EXPECT_EQ(l.target.Y, FixedPoint::Zero);
                // Grade 8 is the neutral grade, so the damage arrives unscaled.
                EXPECT_EQ(l.damage.Value, Fx(80));
                EXPECT_EQ(l.damage.Radius, Fx(2));
                EXPECT_EQ(l.damage.KillTypesPtr, run.log.launches[0].damage.KillTypesPtr) << "one shared record";
                distances.push_back(FixedVector3::Distance(l.target, at).RawValue);
                bool onPattern = false;
                // A pattern's second coordinate is the world's Z. One target that matches no
                // unturned point is enough to show that the pattern was turned.
                for (const auto& p : c.positions) onPattern = onPattern || l.target == at + FixedVector3{p.X, FixedPoint::Zero, p.Y};
                turned = turned || !onPattern;
            }
            // Each pattern point once (a turn keeps distances from the cast point), around a turned pattern.
            std::sort(distances.begin(), distances.end());
            // After sorting, entry i should lie i + 2 from the cast point. Turning rounds the
            // coordinates, so 64 raw units, about 0.001, are allowed.
            for (size_t i = 0; i < distances.size(); ++i) EXPECT_NEAR(distances[i], Fx(static_cast<int64_t>(i) + 2).RawValue, 64);
            // With no points there is no target that could be off the pattern, so the turn can't
            // be observed.
            if (!c.positions.empty()) {
                EXPECT_TRUE(turned);
            }
        });
    }
}

TEST(Spells, FireballOfPlayerOneStartsFromTheMirroredOffset) {
    EffectsContent content;
    auto& fireball = content.Add<FireballSpellCardSettings>(FireballId);
    fireball.Area = FxRaw(163840);  // 2.5
    fireball.Parameters.Damage = Fx(150);
    fireball.ProjectileStartPositionOffset = FixedVector3{Fx(1), Fx(10), Fx(2)};
    EffectsRun run(content, {});
    run.Cast(FireballId, Point(3, 4), 9, 1);
    ASSERT_EQ(run.log.launches.size(), 1u);
    // Target (3, 0, 4) plus the mirrored offset (-1, 10, -2) gives (2, 10, 2). The outer
    // parentheses are required, because the preprocessor would split the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(run.log.launches[0].start, (FixedVector3{Fx(2), Fx(10), Fx(2)}));
    EXPECT_EQ(run.log.launches[0].target, Point(3, 4));
    EXPECT_EQ(run.log.launches[0].delay, FixedPoint::Zero);
    EXPECT_EQ(run.log.launches[0].damage.Value, Fx(150) * FixedPoint::FromRaw(72089));
    // The blast radius comes from the card's Area here, whereas the meteor takes it from its own
    // RadiusDamage parameter.
    EXPECT_EQ(run.log.launches[0].damage.Radius, FxRaw(163840));
    EXPECT_EQ(run.log.launches[0].damage.IdTeamOwner, 1);
}

// The enemy squad has a unit 4 away and another 9 away. One unit within the area of 5 is enough
// for the effect, which is held once on the squad entity and not on its units.
TEST(Spells, FearFrightensEnemySquadsRestartsOnASecondCastAndEnds) {
    EffectsContent content;
    auto& fear = content.Add<FearSpellCardSettings>(FearId);
    fear.Area = Fx(5);
    fear.Parameters.Duration = Fx(1);  // 32 ticks
    fear.Parameters.Aura = "fear";
    // The aura is registered under the same code that the card names, so the cast can find it.
    content.AddAura<PoisonAuraSettings>(651, "fear", AuraTarget::Enemy, {{Fx(5), Fx(5), Fx(1)}});
    // An enemy squad with one unit inside (4, 0) and one outside; a friendly squad inside.
    const std::vector<SquadSpec> squads = {{1, {Point(4, 0), Point(9, 0)}}, {0, {Point(1, 0)}}};
    Twice(content, squads, [&](EffectsRun& run) {
        const EntityHandle enemy = run.Squads()[0];
        const EntityHandle friendly = run.Squads()[1];
        run.Cast(FearId, Point(0, 0));
        const SquadFearEffect* effect = run.frame.TryGetPointer<SquadFearEffect>(enemy);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Duration, Fx(1));
        EXPECT_EQ(effect->Direction, (FixedVector3{FixedPoint::One, FixedPoint::Zero, FixedPoint::Zero})) << "away from the cast point";
        EXPECT_FALSE(run.frame.Has<SquadFearEffect>(friendly));
        EXPECT_EQ(run.log.fearApplied, 1);
        ASSERT_EQ(run.log.fearSet.size(), 1u);
        EXPECT_EQ(run.log.fearSet[0], std::make_pair(enemy, true));
        // The fear aura stands at the cast point for the spell's duration.
        int32_t auras = 0;
        for (auto& f : run.frame.Filter<AuraHolder>()) {
            ++auras;
            EXPECT_TRUE(f.Get<AuraHolder>()->HasTimer);
            EXPECT_EQ(f.Get<AuraHolder>()->TimeLeft, Fx(1));
        }
        EXPECT_EQ(auras, 1);

        run.Ticks(10);
        // Ten of the 32 ticks have passed, which leaves 22/32 s. This makes the restart below
        // visible as a change.
        EXPECT_EQ(run.frame.Get<SquadFearEffect>(enemy).Duration, Fx(1) - FxRaw(EffectTickRaw * 10));
        run.Cast(FearId, Point(0, 0));  // a second fear: duration restarts, no second apply signal
        EXPECT_EQ(run.frame.Get<SquadFearEffect>(enemy).Duration, Fx(1));
        EXPECT_EQ(run.log.fearApplied, 1);
        EXPECT_EQ(run.log.fearSet.size(), 1u);

        // Without the restart the fear would have ended 22 ticks after the second cast. Still
        // finding it after 31 shows that the full second was granted again.
        run.Ticks(31);
        EXPECT_TRUE(run.frame.Has<SquadFearEffect>(enemy)) << "1/32 s left";
        run.Ticks(1);
        EXPECT_FALSE(run.frame.Has<SquadFearEffect>(enemy));
        ASSERT_EQ(run.log.fearSet.size(), 2u);
        EXPECT_EQ(run.log.fearSet[1], std::make_pair(enemy, false));
    });
}

// The squad is of grade 9 and on side 1, while the cast comes from player 0, so the effect isn't
// limited to the caster's own side.
TEST(Spells, BerserkSwapsTheGradeFactorRefreshesWithoutStackingAndEnds) {
    EffectsContent content;
    auto& berserk = content.Add<BerserkSpellCardSettings>(BerserkId);
    berserk.Area = Fx(4);
    berserk.Parameters.Duration = Fx(2);  // 64 ticks
    const std::vector<SquadSpec> squads = {{1, {Point(2, 0), Point(2, 1)}, Fx(1000), 9}};
    // TroopBerserk sits on the squad, but the factor is read through a unit, so this checks that
    // units pick up their squad's state.
    auto damageFactor = [](EffectsRun& run, EntityHandle unit) { return run.frame.Get<UnitAttack>(unit).GetDamageMultiplier(run.frame); };
    Twice(content, squads, [&](EffectsRun& run) {
        const EntityHandle squad = run.Squads()[0];
        const std::vector<EntityHandle> units = run.Units(0);
        EXPECT_EQ(damageFactor(run, units[0]), Grade(9)) << "the troop's own grade factor";
        run.Cast(BerserkId, Point(0, 0), 10);
        const TroopBerserk* state = run.frame.TryGetPointer<TroopBerserk>(squad);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->IdGrade, 10);
        EXPECT_EQ(state->DamageMultiplier, Grade(10));
        EXPECT_EQ(state->Duration, Fx(2));
        EXPECT_TRUE(run.frame.Get<Team>(squad).IsBerserk);
        for (const EntityHandle u : units) {
            EXPECT_TRUE(run.frame.Get<Team>(u).IsBerserk);
            // Grade 10 gives 1.21. Multiplying it onto the unit's own 1.1 would give 1.331
            // instead.
            EXPECT_EQ(damageFactor(run, u), Grade(10)) << "the spell's factor in place of the own one";
        }
        EXPECT_EQ(run.log.berserkApplied, 1);
        ASSERT_EQ(run.gradesShown.size(), 1u);
        EXPECT_EQ(run.gradesShown[0], std::make_pair(squad, 10));

        run.Ticks(10);
        run.Cast(BerserkId, Point(0, 0), 12);  // a second berserk replaces the factor and restarts the time
        EXPECT_EQ(run.frame.Get<TroopBerserk>(squad).DamageMultiplier, Grade(12));
        EXPECT_EQ(run.frame.Get<TroopBerserk>(squad).Duration, Fx(2));
        EXPECT_EQ(damageFactor(run, units[0]), Grade(12)) << "not stacked on the first";
        EXPECT_EQ(run.log.berserkApplied, 1);
        // The refresh reports neither a new application nor another grade to show, although the
        // factor in use is now that of grade 12.
        EXPECT_EQ(run.gradesShown.size(), 1u);

        // The time left from the first cast would run out after 54 more ticks, so surviving 63
        // depends on the second cast's restart.
        run.Ticks(63);
        EXPECT_TRUE(run.frame.Has<TroopBerserk>(squad));
        run.Ticks(1);
        EXPECT_FALSE(run.frame.Has<TroopBerserk>(squad));
        EXPECT_FALSE(run.frame.Get<Team>(squad).IsBerserk);
        for (const EntityHandle u : units) {
            EXPECT_FALSE(run.frame.Get<Team>(u).IsBerserk);
            EXPECT_EQ(damageFactor(run, u), Grade(9)) << "the own factor is back";
        }
        ASSERT_EQ(run.gradesShown.size(), 2u);
        EXPECT_EQ(run.gradesShown[1], std::make_pair(squad, 9)) << "the troop's own grade shown again";
    });
}

}  // namespace
}  // namespace Halvrek::Systems::Test
