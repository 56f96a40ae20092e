// The perks over time: damage growth, the factors that grow with deaths and kills, stuns, the charge,
// collisions and their tag, projectile slowdowns, limited shells and double shots, and the helpers
// the damage record reads.
#include <gtest/gtest.h>

#include "ProjectileFixture.h"
#include "platform/botai/AgentBlackboard.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/damage/AttackProcessors.h"
#include "sim/combat/damage/DamageHelper.h"
#include "sim/combat/perks/DamageIncreaseAfterDestructionEnemyPerkSystem.h"
#include "sim/combat/perks/PerkHelper.h"
#include "sim/combat/perks/SlowdownProjectilePerkSystem.h"
#include "sim/combat/perks/TagForCollisionPerkSystem.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/PerkSettings.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "sim/rules/settings/RangeAttackSettingsContainer.h"
#include "sim/rules/squads/AttackHelper.h"
#include "sim/schema/components/AuraSpawnPerk.h"
#include "sim/schema/components/ChargeFirstStrikePerk.h"
#include "sim/schema/components/ChargeFirstStrikePerkDamageMultiplier.h"
#include "sim/schema/components/ChargePerk.h"
#include "sim/schema/components/CollisionPerk.h"
#include "sim/schema/components/DamageGrowthPerk.h"
#include "sim/schema/components/DamageIncreaseAfterDeathUnitPerk.h"
#include "sim/schema/components/DamageIncreaseAfterDestructionEnemyPerk.h"
#include "sim/schema/components/DoubleShotPerk.h"
#include "sim/schema/components/FirstHitKillAfterChargePerk.h"
#include "sim/schema/components/FirstHitKillUnit.h"
#include "sim/schema/components/FirstStrikeAfterChargeMultiplier.h"
#include "sim/schema/components/FirstStrikeAfterChargePerk.h"
#include "sim/schema/components/IgnoreSlowdownPerk.h"
#include "sim/schema/components/InstantRechargePerk.h"
#include "sim/schema/components/LastStrike.h"
#include "sim/schema/components/ProjectileMotor.h"
#include "sim/schema/components/Roshambo.h"
#include "sim/schema/components/ShootingAtDistanceDiscomfortPerk.h"
#include "sim/schema/components/ShotThroughPerk.h"
#include "sim/schema/components/SlowdownAttackSpeedProjectileMultiplier.h"
#include "sim/schema/components/SlowdownMoveSpeedProjectileMultiplier.h"
#include "sim/schema/components/SlowdownProjectile.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/StunEffect.h"
#include "sim/schema/components/TagForCollisionEffect.h"
#include "sim/schema/components/TagForCollisionProjectile.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/signals/ISignalApplyCollisionPerk.h"
#include "sim/schema/frame/signals/ISignalApplyStun.h"
#include "sim/schema/frame/signals/ISignalOnSetSquadOrder.h"
#include "sim/schema/frame/signals/ISignalUnitOnEnterAttackState.h"
#include "sim/schema/frame/signals/ISignalUnitOnExitAttackState.h"

namespace Halvrek::Systems::Test {
namespace {

// Raised by hand, so the growth sees a unit enter the attack state without a real attack being
// run. The tests thereby choose the exact tick of entry and exit.
void Enter(Field& f, EntityHandle unit) { f.frame.Signals().Raise(&ISignalUnitOnEnterAttackState::UnitOnEnterAttackState, unit); }
void Exit(Field& f, EntityHandle unit) { f.frame.Signals().Raise(&ISignalUnitOnExitAttackState::UnitOnExitAttackState, unit); }

// Two runs of a scenario must end in the same frame.
template <class Fn>
void Twice(Fn&& scenario) {
    // The scenario runs once on each of two fresh fields, so it must take its entities and state
    // from the field it is given. A variable captured from outside and changed by the first call
    // would make the second run differ and fail the checksum.
    Field a;
    Field b;
    scenario(a);
    scenario(b);
    EXPECT_EQ(a.frame.CalculateChecksum(), b.frame.CalculateChecksum()) << "a second run must give the same frame";
}

// Makes a one-unit squad whose damage factor climbs from 1 to 2 over 4 s, that is by 0.25 per
// second. The disable delay of 16384 raw is 0.25 s, or 8 ticks of 2048 raw each.
EntityHandle GrowthUnit(Field& f) {
    std::vector<EntityHandle> units;
    (void)f.Squad_(0, {P(0, 0, 0)}, &units);
    DamageGrowthPerk perk;
    perk.MaxDamageMultiplier = F(2);
    perk.DamageUpTime = F(4);
    perk.CurrentMultiplier = FixedPoint::One;
    perk.DisableDelay = Raw(16384);
    (void)f.frame.Add(units[0], perk);
    return units[0];
}

TEST(DamageGrowth, RisesOverTheAttackStateAndGoesAQuarterSecondAfterIt) {
    Twice([](Field& f) {
        const EntityHandle unit = GrowthUnit(f);
        Enter(f, unit);
        f.Ticks(32);
        // 32 ticks are 1 s, a quarter of the 4 s climb: 65536 + 65536 / 4 = 81920 raw.
        EXPECT_EQ(f.DamageFactor(unit), Raw(81920)) << "1.25 after 1 s";
        f.Ticks(96);
        EXPECT_EQ(f.DamageFactor(unit), F(2)) << "the maximum after 4 s";
        f.Ticks(32);
        EXPECT_EQ(f.DamageFactor(unit), F(2)) << "and it holds";
        Exit(f, unit);
        // Seven ticks make 14336 raw, still short of the 16384 raw delay, so the full factor
        // holds. The eighth tick reaches 16384 and ends it.
        f.Ticks(7);
        EXPECT_EQ(f.DamageFactor(unit), F(2));
        f.Ticks(1);
        EXPECT_EQ(f.DamageFactor(unit), FixedPoint::One) << "0.25 s after leaving the attack state";
        // A neutral entry of 1 left in the list would give the same product, so the count is
        // checked too: the factor must be taken out of the list, not just reset.
        EXPECT_EQ(f.frame.ResolveList(f.frame.Get<UnitAttack>(unit).DamageMultipliersPtr).Count(), 0);
    });
}

TEST(DamageGrowth, ReenteringDuringTheWindDownNeitherStopsItNorRestartsTheGrowth) {
    Twice([](Field& f) {
        const EntityHandle unit = GrowthUnit(f);
        Enter(f, unit);
        f.Ticks(32);
        Exit(f, unit);
        f.Ticks(4);
        // This entry falls 4 ticks into the 8-tick wind-down. It neither cancels the loss, due 4
        // ticks later, nor is remembered as a new start once the wind-down is over.
        Enter(f, unit);
        f.Ticks(4);
        EXPECT_EQ(f.DamageFactor(unit), FixedPoint::One) << "lost at the end of the 0.25 s";
        f.Ticks(32);
        EXPECT_EQ(f.DamageFactor(unit), FixedPoint::One) << "no growth until the next entry";
        // A further entry signal is enough to start the growth again, even with no exit raised in
        // between. It starts from 1, so 32 ticks bring 1.25 once more.
        Enter(f, unit);
        f.Ticks(32);
        EXPECT_EQ(f.DamageFactor(unit), Raw(81920));
    });
}

TEST(DamageIncreaseAfterDestructionEnemy, EachKillRaisesOneFactorUpToTheMaximum) {
    Twice([](Field& f) {
        std::vector<EntityHandle> units;
        const EntityHandle squad = f.Squad_(0, {P(0, 0, 0), P(1, 0, 0)}, &units);
        DamageIncreaseAfterDestructionEnemyPerk perk;
        perk.DamageMultiplier = Raw(78643);  // 1.2
        perk.MaxDamageMultiplier = Raw(98304);  // 1.5
        perk.CurrentDamageMultiplier = FixedPoint::One;
        (void)f.frame.Add(squad, perk);
        // The first kill goes through the death rules: the body's last damager is the squad.
        const EntityHandle victim = f.Body_(1, P(5, 0, 0), F(10));
        Body* body = f.frame.TryGetPointer<Body>(victim);
        // Health and last damager are written directly in place of a real hit. The next tick's
        // death handling then finds a dead body and credits the kill to the squad, not to one of
        // its units.
        body->CurrentHealth = FixedPoint::Zero;
        body->LastDamager = squad;
        f.Ticks(1);
        // The raise is added, not multiplied: 1.2 is 0.2 above 1, or 13107 raw, so the second kill
        // gives 78643 + 13107 = 91750 (1.4). The third would reach 1.6 and is held at the maximum
        // of 98304 (1.5).
        const FixedPoint expected[] = {Raw(78643), Raw(91750), Raw(98304), Raw(98304)};
        for (int32_t kill = 0; kill < 4; ++kill) {
            // Kill 0 has already been counted by the death in the tick above. The other three call
            // the perk directly, so no more victims are needed.
            if (kill > 0) DamageIncreaseAfterDestructionEnemyPerkSystem::Proceed(f.frame, squad);
            const FixedPoint e = expected[kill];
            EXPECT_EQ(f.frame.Get<DamageIncreaseAfterDestructionEnemyPerk>(squad).CurrentDamageMultiplier, e) << "kill " << kill;
            for (const EntityHandle u : units) {
                EXPECT_EQ(f.DamageFactor(u), e);
                // A kill replaces the unit's earlier factor. If entries piled up instead, 1.2 and
                // 1.4 would multiply to 1.68 and break the maximum.
                EXPECT_EQ(f.frame.ResolveList(f.frame.Get<UnitAttack>(u).DamageMultipliersPtr).Count(), 1) << "one single factor";
            }
        }
        f.Ticks(1);
    });
}

TEST(DamageIncreaseAfterDeathUnit, EveryDeathAddsAFactorToTheSurvivors) {
    Twice([](Field& f) {
        std::vector<EntityHandle> units;
        const EntityHandle squad = f.Squad_(0, {P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)}, &units);
        (void)f.frame.Add(squad, DamageIncreaseAfterDeathUnitPerk{Raw(72089)});
        // The two deaths fall in separate ticks, so the perk is applied twice, and the last unit
        // alive must hold one entry of 1.1 for each. Here factors do pile up, unlike those for
        // kills.
        f.frame.TryGetPointer<Body>(units[0])->CurrentHealth = FixedPoint::Zero;
        f.Ticks(1);
        f.frame.TryGetPointer<Body>(units[1])->CurrentHealth = FixedPoint::Zero;
        f.Ticks(1);
        const auto factors = f.frame.ResolveList(f.frame.Get<UnitAttack>(units[2]).DamageMultipliersPtr);
        ASSERT_EQ(factors.Count(), 2);
        EXPECT_EQ(factors.Get(0), Raw(72089));
        EXPECT_EQ(factors.Get(1), Raw(72089));
        // The expected value is computed in fixed point as well, because rounding matters to an
        // exact comparison: the product is 79297 raw, while 1.21 itself would be about 79299.
        EXPECT_EQ(f.DamageFactor(units[2]), Raw(72089) * Raw(72089)) << "about 1.21";
    });
}

TEST(Stun, TheLongerRemainingDurationWinsAndTheStunEndsOnce) {
    Twice([](Field& f) {
        const EntityHandle body = f.Body_(1, P(0, 0, 0));
        f.frame.Signals().Raise(&ISignalApplyStun::ApplyStun, body, F(1));
        f.Ticks(8);
        f.frame.Signals().Raise(&ISignalApplyStun::ApplyStun, body, Raw(16384));  // 0.25 s: shorter than what is left
        // 8 of the 32 ticks have passed, which leaves 24 ticks or 0.75 s. The new 0.25 s is
        // shorter, so it neither replaces the remainder nor is added to it.
        EXPECT_EQ(f.frame.Get<StunEffect>(body).Duration, F(1) - Raw(8 * TickRaw));
        f.Ticks(23);
        EXPECT_TRUE(f.frame.Has<StunEffect>(body));
        f.Ticks(1);
        EXPECT_FALSE(f.frame.Has<StunEffect>(body)) << "1 s after the first stun";
        // One report for the start and one for the end. The shorter stun in the middle must not
        // report a second start, or whoever listens would count more starts than ends.
        ASSERT_EQ(f.areaLog.stunned.size(), 2u);
        EXPECT_TRUE(f.areaLog.stunned[0].second);
        EXPECT_FALSE(f.areaLog.stunned[1].second);
    });
}

TEST(Stun, ATroopThatIgnoresSlowdownsMayIgnoreTheStun) {
    Field f;
    std::vector<EntityHandle> units;
    // The perk sits on the squad while the stun is raised on its unit, so the check has to find
    // its way from the unit to the squad. A probability of 1 takes chance out of the result.
    const EntityHandle squad = f.Squad_(1, {P(0, 0, 0)}, &units);
    IgnoreSlowdownPerk ignore;
    ignore.Probability = FixedPoint::One;
    (void)f.frame.Add(squad, ignore);
    f.frame.Signals().Raise(&ISignalApplyStun::ApplyStun, units[0], F(1));
    EXPECT_FALSE(f.frame.Has<StunEffect>(units[0]));
    EXPECT_TRUE(f.areaLog.stunned.empty());
}

TEST(Charge, SpeedsUpWithinReachUntilEngagedAndAfterChargeBonusNeedsAFarStart) {
    Twice([](Field& f) {
        std::vector<EntityHandle> units;
        const EntityHandle squad = f.Squad_(0, {P(0, 0, 0)}, &units);
        const EntityHandle target = f.Squad_(1, {P(0, 0, 20)});
        ChargePerk charge;
        charge.MoveSpeedMultiplier = F(2);
        charge.SpeedUpDistance = F(10);
        (void)f.frame.Add(squad, charge);
        FirstStrikeAfterChargePerk after;
        after.DamageMultiplier = F(3);
        after.DamageUpDistance = F(8);
        (void)f.frame.Add(squad, after);
        // The attack order is written straight into the squad and its blackboard, without raising
        // the order signal. The target, the last order and the blackboard's IdOrder are set to
        // agree with each other.
        f.frame.TryGetPointer<Squad>(squad)->LastOrderTargetAttack = target;
        f.frame.TryGetPointer<Squad>(squad)->LastIdOrder = static_cast<int32_t>(OrderType::Attack);
        (void)f.frame.TryGetPointer<BotAI::AgentBlackboard>(squad)->SetInteger(f.frame, "IdOrder", static_cast<int32_t>(OrderType::Attack));
        auto speed = [&] { return f.frame.Get<SquadMotor>(squad).GetSpeedMultiplier(f.frame); };
        f.Ticks(2);
        EXPECT_EQ(speed(), FixedPoint::One) << "20 away: beyond the speed-up distance";
        // The squad is put in place instead of walking there. From 11 to the target at 20 is 9:
        // inside the speed-up distance of 10 and beyond the 8 that the bonus asks for, so one
        // position meets both conditions.
        f.frame.TryGetPointer<Troop>(squad)->Position = P(0, 0, 11);  // 9 away
        f.Ticks(1);
        EXPECT_EQ(speed(), F(2));
        EXPECT_TRUE(f.frame.Get<FirstStrikeAfterChargePerk>(squad).IsCharged) << "started 9 away, beyond 8";
        f.frame.TryGetPointer<UnitAttack>(units[0])->IsAttack = true;
        f.Ticks(1);
        EXPECT_EQ(speed(), FixedPoint::One) << "the first unit in an attack ends the charge";
        EXPECT_FALSE(f.frame.Get<ChargePerk>(squad).IsStopByOtherOrder);
        ASSERT_TRUE(f.frame.Has<FirstStrikeAfterChargeMultiplier>(units[0]));
        EXPECT_EQ(f.frame.Get<FirstStrikeAfterChargeMultiplier>(units[0]).Value, F(3));
        // Asking for the modifiers is what spends the bonus: this one call returns the factor 3
        // and removes the component. A second call for the same hit would find nothing, so the
        // result is kept and checked from the variable.
        const PerkModifiers hit = PerkHelper::GetUnitPerkModifiers(f.frame, units[0], true, false);
        EXPECT_EQ(hit.DamageValueModifier, F(3));
        EXPECT_TRUE(hit.IsFirstStrike);
        EXPECT_FALSE(f.frame.Has<FirstStrikeAfterChargeMultiplier>(units[0])) << "spent by the next hit";

        // A second charge that starts 5 away never qualifies.
        f.frame.TryGetPointer<UnitAttack>(units[0])->IsAttack = false;
        // From 15 to 20 is 5, so the charge speeds the squad up again (5 is within 10) but earns
        // no bonus (5 is not beyond 8). It also shows that this perk can charge more than once.
        f.frame.TryGetPointer<Troop>(squad)->Position = P(0, 0, 15);
        f.Ticks(1);
        EXPECT_EQ(speed(), F(2));
        f.frame.TryGetPointer<UnitAttack>(units[0])->IsAttack = true;
        f.Ticks(2);
        EXPECT_FALSE(f.frame.Has<FirstStrikeAfterChargeMultiplier>(units[0]));
    });
}

TEST(FirstHitKillAfterCharge, APaidOutChargeKeepsItsBonusForTheSameTargetOnlyAndAMovementOrderPaysNothing) {
    Twice([](Field& f) {
        std::vector<EntityHandle> units;
        const EntityHandle squad = f.Squad_(0, {P(0, 0, 0)}, &units);
        const EntityHandle target = f.Squad_(1, {P(0, 0, 9)});
        const EntityHandle other = f.Squad_(1, {P(5, 0, 9)});
        ChargePerk charge;
        charge.MoveSpeedMultiplier = F(2);
        charge.SpeedUpDistance = F(10);
        (void)f.frame.Add(squad, charge);
        FirstHitKillAfterChargePerk kill;
        kill.Probability = FixedPoint::One;
        kill.MinDistance = F(8);
        // The card types live in a list allocated in the frame, and the perk stores just the
        // pointer to it. The list must therefore come from the same frame the perk is added to.
        SimKit::FrameList<CardType> types = f.frame.AllocateList<CardType>(2);
        types.Add(CardType::Archer);
        kill.TypesPtr = types.Ptr();
        (void)f.frame.Add(squad, kill);
        Squad* s = f.frame.TryGetPointer<Squad>(squad);
        s->LastOrderTargetAttack = target;
        s->LastIdOrder = static_cast<int32_t>(OrderType::Attack);
        auto* board = f.frame.TryGetPointer<BotAI::AgentBlackboard>(squad);
        (void)board->SetInteger(f.frame, "IdOrder", static_cast<int32_t>(OrderType::Attack));
        f.Ticks(1);
        // A unit in an attack ends the charge, and that end is the moment the bonus is paid out to
        // the unit. Before this tick the squad has merely earned it.
        f.frame.TryGetPointer<UnitAttack>(units[0])->IsAttack = true;
        f.Ticks(1);
        ASSERT_TRUE(f.frame.Has<FirstHitKillUnit>(units[0])) << "a charge begun 9 away qualifies";
        f.frame.Signals().Raise(&ISignalOnSetSquadOrder::OnSetSquadOrder, squad, OrderType::Attack, target);
        EXPECT_TRUE(f.frame.Has<FirstHitKillUnit>(units[0])) << "the same target keeps it";
        // This target stands at the same depth as the first, 5 to the side. The order type is
        // unchanged too, so it is the new target that withdraws the bonus.
        f.frame.Signals().Raise(&ISignalOnSetSquadOrder::OnSetSquadOrder, squad, OrderType::Attack, other);
        EXPECT_FALSE(f.frame.Has<FirstHitKillUnit>(units[0])) << "another target takes it back";

        // A charge ended by a Movement order pays nothing.
        f.frame.TryGetPointer<UnitAttack>(units[0])->IsAttack = false;
        // With no unit attacking, a new charge begins from the same spot, far enough away to
        // qualify. The missing bonus further down is then due to the Movement order and not to the
        // distance.
        f.Ticks(1);
        EXPECT_TRUE(f.frame.Get<ChargePerk>(squad).IsApplied);
        (void)f.frame.TryGetPointer<BotAI::AgentBlackboard>(squad)->SetInteger(f.frame, "IdOrder", static_cast<int32_t>(OrderType::Movement));
        f.Ticks(2);
        EXPECT_TRUE(f.frame.Get<ChargePerk>(squad).IsStopByOtherOrder);
        EXPECT_FALSE(f.frame.Has<FirstHitKillUnit>(units[0]));
    });
}

// Here the bonus is handed out when the charge starts, to each unit, and not when it ends as with
// the after-charge perks. The perk itself is on the squad, the factors are on the units.
TEST(ChargeFirstStrike, OneChargePerSquadWhoseStartArmsEveryUnit) {
    Twice([](Field& f) {
        std::vector<EntityHandle> units;
        const EntityHandle squad = f.Squad_(0, {P(0, 0, 0), P(1, 0, 0)}, &units);
        const EntityHandle target = f.Squad_(1, {P(0, 0, 6)});
        ChargeFirstStrikePerk perk;
        perk.MoveSpeedMultiplier = F(2);
        perk.SpeedUpDistance = F(10);
        perk.DamageMultiplier = F(3);
        (void)f.frame.Add(squad, perk);
        Squad* s = f.frame.TryGetPointer<Squad>(squad);
        s->LastOrderTargetAttack = target;
        s->LastIdOrder = static_cast<int32_t>(OrderType::Attack);
        (void)f.frame.TryGetPointer<BotAI::AgentBlackboard>(squad)->SetInteger(f.frame, "IdOrder", static_cast<int32_t>(OrderType::Attack));
        f.Ticks(1);
        EXPECT_EQ(f.frame.Get<SquadMotor>(squad).GetSpeedMultiplier(f.frame), F(2));
        for (const EntityHandle u : units) EXPECT_EQ(f.frame.Get<ChargeFirstStrikePerkDamageMultiplier>(u).Value, F(3));
        f.frame.TryGetPointer<UnitAttack>(units[1])->IsAttack = true;
        f.Ticks(1);
        EXPECT_EQ(f.frame.Get<SquadMotor>(squad).GetSpeedMultiplier(f.frame), FixedPoint::One);
        // The component is removed when the first unit attacks, so this squad cannot charge this
        // way again. ChargePerk, by contrast, stays and may start anew.
        EXPECT_FALSE(f.frame.Has<ChargeFirstStrikePerk>(squad)) << "the perk is over for this squad";
        EXPECT_TRUE(f.frame.Has<ChargeFirstStrikePerkDamageMultiplier>(units[0])) << "an unspent factor stays";
    });
}

TEST(Collision, AMovingUnitDamagesEachHostileBodyOnceWhenContactBegins) {
    Twice([](Field& f) {
        std::vector<EntityHandle> units;
        const EntityHandle squad = f.Squad_(0, {P(0, 0, 0)}, &units);
        f.frame.Signals().Raise(&ISignalApplyCollisionPerk::ApplyCollisionPerk, squad, CollisionPerkContainer{F(10)});
        const EntityHandle unit = units[0];
        // 8192 raw is 0.125 s, or 4 ticks. Contacts are looked for at this interval and not in
        // each tick, so the waits below are long enough to hold at least two checks.
        EXPECT_EQ(f.frame.Get<CollisionPerk>(unit).CheckDelay, Raw(8192)) << "half a unit radius at speed 2";
        const EntityHandle near = f.Body_(1, FixedVector3{Raw(91750), FixedPoint::Zero, FixedPoint::Zero});  // 1.4
        const EntityHandle far = f.Body_(1, P(0, 0, 2));
        const EntityHandle ally = f.Body_(0, P(-1, 0, 0));
        f.Ticks(10);
        EXPECT_TRUE(f.TakenBy(near).empty()) << "a unit standing still damages nothing";
        // 6553 raw is just under 0.1 (6553.6), which puts the unit on the still side of the speed
        // limit while its velocity is not zero.
        f.frame.TryGetPointer<UnitMotor>(unit)->Velocity = FixedVector3{Raw(6553), FixedPoint::Zero, FixedPoint::Zero};
        f.Ticks(10);
        EXPECT_TRUE(f.TakenBy(near).empty()) << "below 0.1";
        f.frame.TryGetPointer<UnitMotor>(unit)->Velocity = P(2, 0, 0);
        // Five check intervals pass with the body in reach throughout. A single hit of 10 shows
        // that a contact is remembered between checks, not paid again at each one.
        f.Ticks(20);
        EXPECT_EQ(f.TakenBy(near), std::vector<FixedPoint>{F(10)}) << "once per contact";
        EXPECT_TRUE(f.TakenBy(far).empty()) << "beyond 1.5 times the radius";
        EXPECT_TRUE(f.TakenBy(ally).empty());
        f.frame.TryGetPointer<SimKit::EntityTransform>(near)->Position = P(5, 0, 0);
        // The 10 ticks are needed: the contact is dropped by a check that finds the body out of
        // reach. Moving it away and back between two checks would look like one unbroken contact
        // and bring no second hit.
        f.Ticks(10);
        f.frame.TryGetPointer<SimKit::EntityTransform>(near)->Position = P(1, 0, 0);
        f.Ticks(10);
        EXPECT_EQ(f.TakenBy(near).size(), 2u) << "forgotten once out of reach, hit again on the new contact";
    });
}

TEST(TagForCollision, ArrowsTagTheTroopAndTheCollisionHitTakesTheFactorUntilTheTagEnds) {
    Twice([](Field& f) {
        std::vector<EntityHandle> units;
        const EntityHandle tagged = f.Squad_(1, {P(0, 0, 0)}, &units);
        // The arrow is a bare entity with just the tag component, as the hit is reported by a
        // direct call and nothing has to fly. The two values are the factor 2 and a duration of 1
        // s.
        const EntityHandle arrow = f.frame.Create();
        (void)f.frame.Add(arrow, TagForCollisionProjectile{F(2), F(1)});
        TagForCollisionPerkSystem::OnHitProjectile(f.frame, arrow, units[0]);
        EXPECT_EQ(PerkHelper::GetCollisionValueModifier(f.frame, units[0]), F(2)) << "the unit's squad carries the tag";
        EXPECT_EQ(DamageHelper::GetCollisionDamage(f.frame, f.Body_(0, P(1, 0, 0)), units[0], F(10)).ValueModifier, F(2));
        f.Ticks(16);
        const EntityHandle weaker = f.frame.Create();
        (void)f.frame.Add(weaker, TagForCollisionProjectile{Raw(98304), F(1)});
        // The latest tag wins, even a weaker one: 1.5 replaces 2 and the second starts over.
        // Projectile slowdowns follow the opposite rule, where the strongest holds.
        TagForCollisionPerkSystem::OnHitProjectile(f.frame, weaker, units[0]);
        EXPECT_EQ(f.frame.Get<TagForCollisionEffect>(tagged).DamageMultiplier, Raw(98304)) << "a smaller factor replaces it";
        // 16 + 31 = 47 ticks since the first hit, well past its 32. The tag can still be there
        // only because the second hit set a new end, which comes one tick later.
        f.Ticks(31);
        EXPECT_TRUE(f.frame.Has<TagForCollisionEffect>(tagged)) << "the time restarted at the second hit";
        f.Ticks(1);
        EXPECT_EQ(PerkHelper::GetCollisionValueModifier(f.frame, units[0]), FixedPoint::One);
        const EntityHandle plain = f.Body_(1, P(3, 0, 0));
        TagForCollisionPerkSystem::OnHitProjectile(f.frame, arrow, plain);
        EXPECT_FALSE(f.frame.Has<TagForCollisionEffect>(plain)) << "a body that is no troop is never tagged";
    });
}

TEST(SlowdownProjectile, TheStrongestSlowdownHoldsAndAnEqualOneRenewsItsTime) {
    Twice([](Field& f) {
        std::vector<EntityHandle> units;
        const EntityHandle squad = f.Squad_(1, {P(0, 0, 0)}, &units);
        auto arrow = [&](FixedPoint move, FixedPoint attack) {
            const EntityHandle e = f.frame.Create();
            SlowdownProjectile rider;
            // One hit carries two slowdowns that are kept apart: the move part is held by the
            // squad, the attack part by the unit. Each has its own end, which the rest of the test
            // relies on.
            rider.MoveSpeedMultiplier = move;
            rider.AttackSpeedMultiplier = attack;
            rider.Duration = F(1);
            (void)f.frame.Add(e, rider);
            SlowdownProjectilePerkSystem::OnHitProjectile(f.frame, e, units[0]);
        };
        const FixedPoint half = Raw(32768);
        const FixedPoint seventy = Raw(45875);
        auto speed = [&] { return f.frame.Get<SquadMotor>(squad).GetSpeedMultiplier(f.frame); };
        auto attackSpeed = [&] { return UnitAttack::GetSpeedMultiplier(f.frame, f.frame.ResolveList(f.frame.Get<UnitAttack>(units[0]).AttacksPtr).Get(0)); };
        arrow(half, half);
        EXPECT_EQ(speed(), half);
        EXPECT_EQ(attackSpeed(), half);
        const FixedPoint firstStop = f.frame.Get<SlowdownMoveSpeedProjectileMultiplier>(squad).TimeStop;
        f.Ticks(8);
        arrow(seventy, seventy);
        EXPECT_EQ(speed(), half) << "a weaker slowdown changes nothing";
        EXPECT_EQ(f.frame.Get<SlowdownMoveSpeedProjectileMultiplier>(squad).TimeStop, firstStop);
        f.Ticks(8);
        // Sent 16 ticks after the first hit. The move factor equals the one in force and renews
        // it, while an attack factor of 1 is weaker than 0.5 and leaves that slowdown to run out
        // on its own.
        arrow(half, FixedPoint::One);
        // TimeStop is a point in time, not a remainder, so a renewal 16 ticks later moves it on by
        // exactly 16 * 2048 = 32768 raw, or 0.5 s.
        EXPECT_EQ(f.frame.Get<SlowdownMoveSpeedProjectileMultiplier>(squad).TimeStop, firstStop + Raw(16 * TickRaw)) << "renewed";
        // This is tick 33 after the first hit, one past the 32 of its duration, so the attack
        // slowdown is gone. The move slowdown, renewed at tick 16, lasts until tick 49, which the
        // 16 ticks below reach.
        f.Ticks(17);
        EXPECT_EQ(speed(), half);
        EXPECT_EQ(attackSpeed(), FixedPoint::One) << "the attack slowdown was not renewed";
        EXPECT_FALSE(f.frame.Has<SlowdownAttackSpeedProjectileMultiplier>(units[0]));
        f.Ticks(16);
        EXPECT_EQ(speed(), FixedPoint::One);
        EXPECT_FALSE(f.frame.Has<SlowdownMoveSpeedProjectileMultiplier>(squad));
    });
}

// The slowed troop owns its move slowdown, so a squad that ignores slowdowns keeps its speed, and the
// slowdown's end removes nothing from it.
TEST(SlowdownProjectile, ASquadThatIgnoresSlowdownsKeepsItsSpeed) {
    Twice([](Field& f) {
        std::vector<EntityHandle> units;
        const EntityHandle squad = f.Squad_(1, {P(0, 0, 0)}, &units);
        IgnoreSlowdownPerk ignore;
        ignore.Probability = FixedPoint::One;
        ignore.IsForMoveSpeed = true;
        (void)f.frame.Add(squad, ignore);
        const EntityHandle e = f.frame.Create();
        SlowdownProjectile rider;
        rider.MoveSpeedMultiplier = Raw(32768);
        rider.Duration = F(1);
        (void)f.frame.Add(e, rider);
        SlowdownProjectilePerkSystem::OnHitProjectile(f.frame, e, units[0]);
        EXPECT_EQ(f.frame.Get<SquadMotor>(squad).GetSpeedMultiplier(f.frame), FixedPoint::One);
        f.Ticks(33);  // past its end, as the strongest-slowdown case counts
        EXPECT_EQ(f.frame.Get<SquadMotor>(squad).GetSpeedMultiplier(f.frame), FixedPoint::One);
        EXPECT_FALSE(f.frame.Has<SlowdownMoveSpeedProjectileMultiplier>(squad));
    });
}

// An emptied magazine refills; the perk's draw (made only when the unit has it) decides whether the
// reload is skipped.
TEST(InstantRecharge, AnEmptyMagazineRefillsWithoutItsReloadWhenTheDrawAllows) {
    struct Case {
        bool perk;
        int32_t probabilityRaw;
        // Tells whether the session's random generator must have moved. A probability of 0 still
        // costs a draw, since it is the component that decides on drawing; without it the random
        // sequence stays untouched.
        bool drawMade;
        bool instant;
    };
    const Case cases[] = {{false, 0, false, false}, {true, 65536, true, true}, {true, 0, true, false}};
    for (const Case& c : cases) {
        Twice([&](Field& f) {
            std::vector<EntityHandle> units;
            (void)f.Squad_(0, {P(0, 0, 0)}, &units);
            if (c.perk) (void)f.frame.Add(units[0], InstantRechargePerk{Raw(c.probabilityRaw)});
            RangeAttackSettingsContainer range;
            range.cassetteSettings.Amount = 3;
            range.cassetteSettings.ReloadTime = F(2);
            UnitAttack* unitAttack = f.frame.TryGetPointer<UnitAttack>(units[0]);
            AttackProcessor::AttackInfo info;
            info.f = &f.frame;
            info.e = units[0];
            info.unitAttack = unitAttack;
            info.attacks = f.frame.ResolveList(unitAttack->AttacksPtr);
            info.idAttack = 0;
            // A copy of the list entry, so emptying the magazine here does not change the list.
            // That the stored entry below holds 3 shells and a reload time shows that the call
            // writes its result back itself.
            Attack attack = info.attacks.Get(0);
            attack.Cassette.Amount = 0;
            const auto before = Globals(f.frame).RngSession;
            // The result is false in all three cases, also where the reload is skipped: refilling
            // the magazine does not turn into a yes within the same call.
            EXPECT_FALSE(RangeAttackProcessor::ProceedCassette(info, range, attack));
            const Attack stored = info.attacks.Get(0);
            EXPECT_EQ(stored.Cassette.Amount, 3);
            EXPECT_EQ(stored.Cassette.ReloadTime, c.instant ? FixedPoint::Zero : F(2)) << "perk " << c.perk << " raw " << c.probabilityRaw;
            EXPECT_EQ(!(Globals(f.frame).RngSession == before), c.drawMade);
        });
    }
}

// An attack that does not await its reload drops out of the attack choice once its magazine is empty,
// so nothing would try it again to reload it: the last shot refills it and starts the reload, which the
// perk's draw may skip.
TEST(InstantRecharge, TheLastShotOfAMagazineStartsItsReload) {
    const bool withPerk[] = {false, true};
    for (const bool perk : withPerk) {
        SCOPED_TRACE(perk);
        BodySpec shooter;
        shooter.tower = true;
        shooter.attack = MagazineShotId;
        shooter.target = 1;
        BodySpec target;
        target.team = 1;
        target.position = At(5, 0);
        // At 30 damage a shot the target outlasts the test by far, so its death cannot stop the
        // shooting before the magazine is used up.
        target.health = F(100000);
        CombatRun r(Scenario{{shooter, target}, 0});
        // The bodies are created in the first tick, so the shooter can be looked up and given its
        // perk only after it.
        r.Ticks(1);
        const EntityHandle e = r.Body_(0);
        if (perk) (void)r.frame.Add(e, InstantRechargePerk{FixedPoint::One});
        const auto entry = [&] { return r.frame.ResolveList(r.frame.Get<UnitAttack>(e).AttacksPtr).Get(0); };
        // The limit of 256 ticks (8 s) keeps a shooter that stops firing from hanging the test.
        // The loop ends right after the tick of the third shot, before the reload has had time to
        // run down.
        for (int32_t tick = 0; tick < 32 * 8 && r.log.launched < 3; ++tick) {
            // Between ticks the magazine is never seen empty: it goes from 3 to 2 to 1, and the
            // third shot refills it to 3 within its own tick.
            EXPECT_GE(entry().Cassette.Amount, 1) << "after shot " << r.log.launched;
            r.Ticks(1);
        }
        ASSERT_EQ(r.log.launched, 3);
        const Attack spent = entry();
        EXPECT_EQ(spent.Cassette.Amount, 3) << "refilled with the last shot";
        // Set with and without the perk. What the perk changes is the reload time, and with it
        // whether the attack counts as ready.
        EXPECT_TRUE(r.frame.Get<UnitAttack>(e).IsAwaitReload);
        const auto* settings = r.frame.FindAsset<AttackSettings>(SimKit::SimAssetId{MagazineShotId});
        ASSERT_NE(settings, nullptr);
        if (perk) {
            EXPECT_EQ(spent.Cassette.ReloadTime, FixedPoint::Zero);
            EXPECT_TRUE(AttackHelper::IsAttackReady(*settings, spent)) << "no reload to wait for";
        } else {
            EXPECT_GT(spent.Cassette.ReloadTime, F(1));
            EXPECT_FALSE(AttackHelper::IsAttackReady(*settings, spent)) << "the choice passes over it while it reloads";
            // 64 ticks are the whole 2 s reload, after which the attack may be chosen again
            // without any further step.
            r.Ticks(32 * 2);
            EXPECT_TRUE(AttackHelper::IsAttackReady(*settings, entry())) << "ready again once reloaded";
        }
    }
}

TEST(PerkHelpers, ArmourPiercingCounterModifiersKillTypes) {
    Field f;
    std::vector<EntityHandle> units;
    (void)f.Squad_(0, {P(0, 0, 0), P(1, 0, 0)}, &units);
    Attack attack;
    struct Piercing {
        FixedPoint own;
        bool shotThrough;
        FixedPoint result;
    };
    // The attack's own share is held between 0 and 1: 0.3 passes as it is, 1.5 becomes 1 and -0.5
    // becomes 0. An armour-piercing shot-through perk gives 1 whatever the attack brings.
    const Piercing cases[] = {{Raw(19660), false, Raw(19660)}, {Raw(98304), false, FixedPoint::One},
                              {-Raw(32768), false, FixedPoint::Zero}, {Raw(19660), true, FixedPoint::One}};
    for (const Piercing& c : cases) {
        attack.ArmorPiercingPercent = c.own;
        // Clears the perk of the previous case, so that each result depends on its own row alone.
        f.frame.Remove<ShotThroughPerk>(units[0]);
        if (c.shotThrough) {
            ShotThroughPerk perk;
            perk.IsArmorPiercing = true;
            (void)f.frame.Add(units[0], perk);
        }
        EXPECT_EQ(PerkHelper::GetArmorPiercingPercent(f.frame, units[0], attack), c.result) << c.own.RawValue << " " << c.shotThrough;
    }

    const auto* main = f.frame.FindAsset<AttackSettings>(SimKit::SimAssetId{ArrowShotId});
    Roshambo roshambo;
    roshambo.ModifiersPtr = f.frame.AllocateList<RoshamboModifier>(2).Ptr();
    (void)f.frame.Add(units[0], roshambo);
    EXPECT_EQ(PerkHelper::GetRoshamboModifiers(f.frame, units[0], *main), roshambo.ModifiersPtr) << "the shared list on a main attack";
    auto ranged = std::make_unique<RangeAttackSettings>();  // not a main attack
    const SimKit::FrameListPtr<RoshamboModifier> fresh = PerkHelper::GetRoshamboModifiers(f.frame, units[0], *ranged);
    // The pointers are compared because both lists are empty and their contents could not tell
    // them apart. An attack that is not a main one gets a list of its own, not the unit's.
    EXPECT_NE(fresh, roshambo.ModifiersPtr);
    EXPECT_EQ(f.frame.ResolveList(fresh).Count(), 0);

    // Kill types: no component, no draw; with one, one draw and the component spent.
    const SimKit::FrameRandom before = Globals(f.frame).RngSession;
    EXPECT_EQ(f.frame.ResolveList(PerkHelper::GetUnitKillTypes(f.frame, units[1])).Count(), 0);
    // Both generators are asked for their next number, and equal answers mean the call above drew
    // nothing. The saved one is copied first because it is const and drawing changes it.
    EXPECT_EQ(Globals(f.frame).RngSession.Next(0, 1 << 30), SimKit::FrameRandom(before).Next(0, 1 << 30)) << "no draw";
    // The second probability is one raw step below zero, so that even a drawn 0 cannot pass. The
    // component is added anew in each round, as a failed draw spends it just like a successful
    // one.
    for (const FixedPoint probability : {FixedPoint::One, FixedPoint::Zero - Raw(1)}) {
        FirstHitKillUnit kill;
        kill.Probability = probability;
        SimKit::FrameList<CardType> types = f.frame.AllocateList<CardType>(2);
        types.Add(CardType::Archer);
        kill.TypesPtr = types.Ptr();
        (void)f.frame.Add(units[1], kill);
        const auto out = f.frame.ResolveList(PerkHelper::GetUnitKillTypes(f.frame, units[1]));
        EXPECT_EQ(out.Count(), probability == FixedPoint::One ? 1 : 0);
        EXPECT_FALSE(f.frame.Has<FirstHitKillUnit>(units[1]));
    }
}

TEST(LastStrike, ADyingUnitStrikesItsTargetOnceMoreWithinItsFirstAttacksReach) {
    struct Case {
        int64_t targetX;
        std::vector<FixedPoint> taken;
    };
    const Case cases[] = {{10, {F(150)}}, {30, {}}};  // the first attack reaches 20
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetX);
        Twice([&](Field& f) {
            std::vector<EntityHandle> units;
            (void)f.Squad_(0, {P(0, 0, 0)}, &units);
            (void)f.frame.Add(units[0], LastStrike{Raw(98304)});
            const EntityHandle target = f.Body_(1, P(c.targetX, 0, 0));
            (void)f.frame.TryGetPointer<BotAI::AgentBlackboard>(units[0])->SetEntity(f.frame, "TargetAttack", target);
            f.frame.TryGetPointer<Body>(units[0])->CurrentHealth = FixedPoint::Zero;
            f.Ticks(1);
            // Whole lists are compared, so a second strike or a different amount fails as well.
            // The target at 10 takes one hit of 150, the one at 30 is beyond the reach of 20 and
            // takes none.
            EXPECT_EQ(f.TakenBy(target), c.taken) << "100 times 1.5";
        });
    }
}

TEST(AuraSpawn, ALandingShellOfTheSquadLeavesItsAuraWhereItLanded) {
    Field f(true);
    std::vector<EntityHandle> units;
    const EntityHandle squad = f.Squad_(0, {P(0, 0, 0)}, &units);
    AuraSpawnPerk perk;
    perk.IdGrade = 2;
    perk.Duration = F(4);
    perk.AuraCode = "poison_default";
    (void)f.frame.Add(squad, perk);
    f.Ticks(1);
    f.Launch(units[0], P(6, 0, 0), ShellShotId);
    // Must be read before the arrow is launched, while the shell is the one projectile in the
    // field and index 0 can mean nothing else.
    const EntityHandle shell = f.Projectiles().at(0);
    f.Launch(units[0], P(6, 1, 0), ArrowShotId);
    FixedVector3 last;
    for (int32_t i = 0; i < 60 && f.areaLog.auras.empty(); ++i) {
        // Noted before each tick, because the shell may be gone once the tick that lands it is
        // over. When the loop ends, this holds the value from just before that tick.
        if (f.frame.Has<ProjectileMotor>(shell)) last = f.frame.Get<ProjectileMotor>(shell).LastFramePosition;
        f.Ticks(1);
    }
    // Time for a late second aura to show up, from the arrow or from the shell again. Stopping at
    // the first one would prove nothing about the arrow.
    f.Ticks(40);
    ASSERT_EQ(f.areaLog.auras.size(), 1u) << "the shell only: arrows raise no landing aura";
    const AreaLog::Aura& a = f.areaLog.auras[0];
    EXPECT_EQ(a.player, 0);
    EXPECT_EQ(a.card.Id.Value, FieldCardId);
    EXPECT_EQ(a.code, "poison_default");
    EXPECT_EQ(a.grade, 2);
    EXPECT_EQ(a.duration, F(4));
    EXPECT_EQ(a.position, last) << "the motor's position before its latest move";
}

TEST(ShootingAtDistanceDiscomfort, AppliesAtTheRadiusAndChecksEveryHalfSecond) {
    Twice([](Field& f) {
        std::vector<EntityHandle> units;
        const EntityHandle squad = f.Squad_(0, {P(0, 0, 0)}, &units);
        const EntityHandle target = f.Squad_(1, {P(0, 0, 5)});
        ShootingAtDistanceDiscomfortPerk perk;
        perk.DamageMultiplier = Raw(32768);
        (void)f.frame.Add(squad, perk);
        (void)f.frame.TryGetPointer<BotAI::AgentBlackboard>(squad)->SetEntity(f.frame, "TargetAttack", target);
        f.Ticks(16);
        EXPECT_EQ(f.DamageFactor(units[0]), Raw(32768)) << "a target exactly at the radius";
        f.frame.TryGetPointer<Troop>(target)->Position = P(0, 0, 6);
        // 15 ticks are 30720 raw, just under the 32768 of half a second. The target has already
        // left the radius, but the factor stays until the sixteenth tick brings the next check.
        f.Ticks(15);
        EXPECT_EQ(f.DamageFactor(units[0]), Raw(32768)) << "not checked again before 0.5 s";
        f.Ticks(1);
        EXPECT_EQ(f.DamageFactor(units[0]), FixedPoint::One);
        f.frame.TryGetPointer<Troop>(target)->Position = P(0, 0, 2);
        f.Ticks(16);
        EXPECT_EQ(f.DamageFactor(units[0]), Raw(32768));
        // No tick runs between the removal and the check, so the factor has to be taken back by
        // the removal itself and not by the next half-second check.
        f.frame.Remove<ShootingAtDistanceDiscomfortPerk>(squad);
        EXPECT_EQ(f.DamageFactor(units[0]), FixedPoint::One) << "taken back with the component";
    });
}

// Limited shells and double shots on the attack processors' road: a shell per hit, however many
// projectiles it launches.
struct ShotCase {
    int32_t shells;
    int32_t amount;  // DoubleShotPerk amount; 1: no perk
    int32_t launched;
};

TEST(LimitedShells, RunOutAfterTheirCountOneShellPerHitWhateverTheDoubleShot) {
    // The launches are shells times amount: 3 * 1, 1 * 3 and 2 * 0. In the last case nothing
    // flies, yet both shells are spent.
    const ShotCase cases[] = {{3, 1, 3}, {1, 3, 3}, {2, 0, 0}};
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.amount);
        BodySpec shooter;
        shooter.tower = true;
        shooter.attack = TowerShotId;
        shooter.target = 1;
        BodySpec target;
        target.team = 1;
        target.position = At(5, 0);
        target.health = F(100000);
        const Scenario s{{shooter, target}, 0};
        auto run = [&](CombatRun& r) {
            r.Ticks(1);
            const EntityHandle e = r.Body_(0);
            auto attacks = r.frame.ResolveList(r.frame.Get<UnitAttack>(e).AttacksPtr);
            // The entry is read as a copy, changed and set back. Without the Set the list would
            // keep its old entry and the attack would have no shell limit.
            Attack a = attacks.Get(0);
            a.isLimitedShell = true;
            a.ShellCount = c.shells;
            attacks.Set(0, a);
            if (c.amount != 1) (void)r.frame.Add(e, DoubleShotPerk{c.amount});
            // 8 s at one attack per second leaves time for several more shots than the 3 shells of
            // the largest case, so the count is stopped by the shells and not by the clock.
            r.Ticks(32 * 8);
        };
        CombatRun a(s);
        CombatRun b(s);
        run(a);
        run(b);
        EXPECT_EQ(a.frame.CalculateChecksum(), b.frame.CalculateChecksum());
        EXPECT_EQ(a.log.launched, c.launched);
        EXPECT_EQ(a.frame.ResolveList(a.frame.Get<UnitAttack>(a.Body_(0)).AttacksPtr).Get(0).ShellCount, 0) << "every shell spent";
        // The used-up attack keeps its place in the list with 0 shells. Removing it would shift
        // the index of whatever attack came after it.
        EXPECT_EQ(a.frame.ResolveList(a.frame.Get<UnitAttack>(a.Body_(0)).AttacksPtr).Count(), 1) << "the spent attack stays";
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
