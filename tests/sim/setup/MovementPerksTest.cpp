// Movement perks over battle ticks: the retreat speed-up and its angle and the speed-ups after a hit
// and at the start of a movement. Every scenario runs twice to the same frame. Ignored slowdowns and
// stuns and the attack speed perks are in SlowdownAndAttackSpeedPerksTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/simkit/nav/SimSteering.h"
#include "sim/combat/damage/MultipliersHelper.h"
#include "sim/combat/perks/AcceleratedRetreatPerkSystem.h"
#include "sim/combat/perks/IgnoreSlowdownPerkSystem.h"
#include "sim/rules/settings/PerkSettings.h"
#include "sim/rules/squads/SquadMotorSystem.h"
#include "sim/schema/components/AcceleratedRetreatPerk.h"
#include "sim/schema/components/AccelerationAtStartPerk.h"
#include "sim/schema/components/AttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/components/IgnoreSlowdownPerk.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/signals/ISignalApplyChargeFirstStrikePerk.h"
#include "sim/schema/frame/signals/ISignalApplyChargePerk.h"
#include "sim/schema/frame/signals/ISignalApplyAcceleratedRetreatPerk.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAfterTakeDamagePerk.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAtStartPerk.h"
#include "sim/schema/frame/signals/ISignalApplyAttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/frame/signals/ISignalApplyHitSpeedPerk.h"
#include "sim/schema/frame/signals/ISignalApplyIgnoreSlowdownPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShieldPerk.h"
#include "tests/sim/setup/PerkWorld.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

// A squad standing still far from the other side, with the retreat perk.
EntityHandle RetreatSquad(PerkWorld& w, int32_t team, FixedPoint factor) {
    // Each team stands on its own side, team 0 at -Z and team 1 at +Z, so the way home points in
    // opposite directions for the two.
    const EntityHandle squad = w.Spawn(team, team == 0 ? Ground(0, -30) : Ground(0, 30));
    w.frame.Signals().Raise(&ISignalApplyAcceleratedRetreatPerk::ApplyAcceleratedRetreatPerk, squad,
                            AcceleratedRetreatPerkContainer{factor});
    // Lets the squad come to rest before any order is given, so the position callers read
    // afterwards is a settled one and their order is the first to be judged.
    w.Tick(Settle);
    return squad;
}

// dx and dz are the order's target relative to where the squad stands, not a place on the map;
// retreat is the expected verdict.
struct RetreatCase {
    const char* name;
    int32_t team;
    double dx;
    double dz;
    bool retreat;
};

TEST(AcceleratedRetreat, AMovementOrderWithinFortyFiveDegreesOfHomeSpeedsTheSquadUp) {
    // The offsets come from the tangent: with 10 back, 9.657 sideways is 44 degrees and 10.36 is
    // 46. The cases thus sit one degree to either side of the limit, and the limit itself still
    // counts as a retreat. That needs the diagonal to come out at exactly 45, which the last check
    // of this test pins down.
    const RetreatCase cases[] = {
        {"team 0 straight back (-Z)", 0, 0, -10, true},
        {"team 0 at exactly 45 degrees", 0, 10, -10, true},
        {"team 0 at exactly 45 degrees, other hand", 0, -10, -10, true},
        {"team 0 at 44 degrees", 0, 9.657, -10, true},
        {"team 0 at 46 degrees", 0, 10.36, -10, false},
        {"team 0 sideways", 0, 10, 0, false},
        {"team 0 forward (+Z)", 0, 0, 10, false},
        {"team 1 straight back (+Z)", 1, 0, 10, true},
        {"team 1 at exactly 45 degrees", 1, -10, 10, true},
        {"team 1 at 46 degrees", 1, 10.36, 10, false},
        {"team 1 toward -Z", 1, 0, -10, false},
    };
    const FixedPoint factor = Fx(1.25);
    for (const RetreatCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixedVector3 from;
        auto w = PerkTwice([&](PerkWorld& world) {
            const EntityHandle squad = RetreatSquad(world, c.team, factor);
            // Taken after the settling ticks and handed out, because the checks below need the
            // same starting point the order was made from.
            from = world.frame.Get<Troop>(squad).Position;
            world.Order(squad, OrderType::Movement, from + Ground(c.dx, c.dz));
            world.Tick();
        });
        const EntityHandle squad = SquadOfTeam(w->frame, c.team);
        // The helper below judges from the squad's current position. Had the squad already moved
        // in that tick, the helper would be asked about another angle than the system was.
        EXPECT_EQ(w->frame.Get<Troop>(squad).Position, from) << "the judged position is the one the target was set from";
        EXPECT_EQ(AcceleratedRetreatPerkSystem::IsOrderRetreat(w->frame, squad, from + Ground(c.dx, c.dz)), c.retreat);
        // The verdict has to agree in three places: the helper's answer, the factor on the squad's
        // list and the perk's own mark.
        EXPECT_EQ(w->MoveFactors(squad), c.retreat ? Only(factor) : std::vector<FixedPoint>{});
        EXPECT_EQ(static_cast<bool>(w->frame.Get<AcceleratedRetreatPerk>(squad).IsApplied), c.retreat);
    }
    // The diagonal's angle comes out as exactly 45.0 in the battle's arithmetic.
    EXPECT_EQ(FixedVector3::Angle(Ground(10, -10).Normalized(), FixedVector3{FixedPoint::Zero, FixedPoint::Zero, -FixedPoint::One}).RawValue,
              AcceleratedRetreatPerkSystem::RetreatAngle.RawValue);
}

TEST(AcceleratedRetreat, StartsOnceKeepsAStartedRetreatAndStopsOnAForwardOrderOrNoOrder) {
    const FixedPoint factor = Fx(1.25);
    std::vector<std::vector<FixedPoint>> seen;
    FixedPoint speedWhileOn;
    FixedPoint defaultSpeed;
    PerkTwice([&](PerkWorld& w) {
        // Emptied for each run, otherwise the second run's steps would be added behind the first's
        // and the comparison would fail.
        seen.clear();
        const EntityHandle squad = RetreatSquad(w, 0, factor);
        const FixedVector3 at = w.frame.Get<Troop>(squad).Position;
        // Ticks first and then notes the factors once, so each call adds one entry to seen however
        // many ticks it runs.
        auto step = [&](int32_t n = 1) {
            w.Tick(n);
            seen.push_back(w.MoveFactors(squad));
        };
        w.Order(squad, OrderType::Movement, at + Ground(0, -10));
        step(5);  // started once, the same order is not judged again
        // Both speeds are read while the first retreat is on; the forward order further down takes
        // the factor away again.
        defaultSpeed = w.frame.Get<SquadMotor>(squad).DefaultMaxSpeed;
        speedWhileOn = w.frame.Get<SimKit::SimSteering>(squad).MaxSpeed;
        w.Order(squad, OrderType::Movement, at + Ground(3, -12));
        step();  // a new retreat target: still on, one factor
        w.Order(squad, OrderType::Movement, at + Ground(0, 10));
        step();  // forward: off in the same tick
        w.Order(squad, OrderType::Movement, at + Ground(-2, -10));
        step();  // on again
        w.CancelOrder(squad);
        step();  // no order: off
        w.Order(squad, OrderType::Movement, at + Ground(0, -8));
        step();
        // The same target as the retreat before it. Nothing but the kind of order differs, so the
        // factor can go for no other reason.
        w.Order(squad, OrderType::Defense, at + Ground(0, -8));
        step();  // not a movement order: off
    });
    const std::vector<FixedPoint> on = Only(factor);
    const std::vector<FixedPoint> off;
    // One entry per step, in the order of the calls above. Each "on" is a list with a single
    // factor, so a factor put on twice would fail here as well.
    EXPECT_EQ(seen, (std::vector<std::vector<FixedPoint>>{on, on, off, on, off, on, off}));
    EXPECT_EQ(speedWhileOn.RawValue, (defaultSpeed * factor).RawValue) << "the motor's speed follows the factor at once";
}

// The charges put their factor on the squad's list; the units must run at it too, and slow down with it.
TEST(Charge, BothChargesSpeedUpEveryUnitOfTheSquadAndTheEndSlowsThemDown) {
    const FixedPoint factor = Fx(1.5);
    for (const bool firstStrike : {false, true}) {
        SCOPED_TRACE(firstStrike ? "ChargeFirstStrike" : "Charge");
        std::vector<FixedPoint> during;
        std::vector<FixedPoint> after;
        std::vector<FixedPoint> steeringDuring;
        std::vector<FixedPoint> expectedSteering;
        PerkTwice([&](PerkWorld& w) {
            // Lists are cleared for each run; they would otherwise mix the units of both.
            during.clear();
            after.clear();
            steeringDuring.clear();
            expectedSteering.clear();
            const EntityHandle squad = w.Spawn(0, Ground(0, -6));
            const EntityHandle target = w.Spawn(1, Ground(0, 6));
            if (firstStrike) {
                w.frame.Signals().Raise(&ISignalApplyChargeFirstStrikePerk::ApplyChargeFirstStrikePerk, squad,
                                        ChargeFirstStrikePerkContainer{factor, Int(30), Int(2)});
            } else {
                w.frame.Signals().Raise(&ISignalApplyChargePerk::ApplyChargePerk, squad, ChargePerkContainer{factor, Int(30), false});
            }
            w.Tick(Settle);
            // Raised as a signal because an attack needs the target squad itself along with its
            // position, and the Order calls in these tests pass a position alone.
            w.frame.Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, 0, squad, static_cast<int32_t>(OrderType::Attack),
                                    w.frame.Get<Troop>(target).Position, target);
            w.Tick(2);
            // A failed ASSERT leaves the scenario only, not the test, and the lists then stay
            // empty. The check for an empty list after the runs catches that.
            ASSERT_EQ(w.MoveFactors(squad), Only(factor)) << "12 away, inside the speed-up distance";
            for (const EntityHandle u : w.Units(squad)) {
                const UnitMotor& motor = w.frame.Get<UnitMotor>(u);
                during.push_back(motor.SpeedMultiplier);
                steeringDuring.push_back(w.frame.Get<SimKit::SimSteering>(u).MaxSpeed);
                // Taken from the same unit in the same pass, so the two steering lists can be
                // compared entry by entry.
                expectedSteering.push_back(motor.CurrentMaxSpeed());
            }
            w.CancelOrder(squad);
            w.Tick(2);
            EXPECT_TRUE(w.MoveFactors(squad).empty()) << "no Attack order: the charge is over";
            for (const EntityHandle u : w.Units(squad)) after.push_back(w.frame.Get<UnitMotor>(u).SpeedMultiplier);
        });
        // Needed before the comparison below, where two empty lists would count as equal.
        ASSERT_FALSE(during.empty());
        EXPECT_EQ(during, std::vector<FixedPoint>(during.size(), factor));
        EXPECT_EQ(steeringDuring, expectedSteering) << "the units' steering follows their motor";
        EXPECT_EQ(after, std::vector<FixedPoint>(after.size(), FixedPoint::One));
    }
}

TEST(AccelerationAfterTakeDamage, EveryHitRestartsTheFullDurationAndTheFactorStandsOnce) {
    // Duration 2 s; hits 0.5 s apart, the second one fully absorbed by a shield.
    const FixedPoint factor = Fx(1.5);
    int32_t secondHit = 0;
    std::vector<int32_t> ticksWithFactor;
    int32_t maxEntries = 0;
    PerkTwice([&](PerkWorld& w) {
        ticksWithFactor.clear();
        maxEntries = 0;
        const EntityHandle squad = w.Spawn(0, Ground(0, -30));
        w.frame.Signals().Raise(&ISignalApplyAccelerationAfterTakeDamagePerk::ApplyAccelerationAfterTakeDamagePerk, squad,
                                AccelerationAfterTakeDamagePerkContainer{factor, FixedPoint::FromInt(2)});
        w.frame.Signals().Raise(&ISignalApplyShieldPerk::ApplyShieldPerk, squad, ShieldPerkContainer{FixedPoint::FromInt(100)});
        w.Tick(Settle);
        const EntityHandle unit = w.Units(squad).front();
        const int32_t firstHit = w.Now() + 1;
        // 16 ticks are 0.5 s, well inside the 64 ticks the first speed-up lasts, so the second hit
        // meets a factor that is still on.
        secondHit = firstHit + 16;
        w.late = [&, unit](Frame& f) {
            // 500 against a shield of 100, which breaks it only in part of the blow's strength;
            // the rest reaches the unit.
            if (f.Number() == firstHit) PerkWorld::Hit(f, unit, FixedPoint::FromInt(500));  // through the shield
            if (f.Number() == secondHit) PerkWorld::Hit(f, unit, FixedPoint::FromInt(5));
        };
        // The first hit comes at tick 1 of this loop, the second at 17, and the factor is last
        // seen at 80. The remaining 20 ticks show that it does not come back.
        for (int32_t i = 0; i < 100; ++i) {
            w.Tick();
            const auto factors = w.MoveFactors(squad);
            // Keeps the longest list seen, so a second factor that stood for even one tick would
            // be noticed.
            maxEntries = std::max<int32_t>(maxEntries, static_cast<int32_t>(factors.size()));
            if (!factors.empty()) ticksWithFactor.push_back(w.Now());
        }
        // The hook refers to firstHit, a local of this scenario, so it must not outlive it.
        w.late = nullptr;
    });
    ASSERT_FALSE(ticksWithFactor.empty());
    EXPECT_EQ(maxEntries, 1);
    EXPECT_EQ(ticksWithFactor.front(), secondHit - 16);
    // The factor goes at the perk's turn of the tick whose clock reaches 2 s after the second hit.
    EXPECT_EQ(ticksWithFactor.back(), secondHit + 63);
    // The first and last tick with the factor span exactly 80 ticks. An equal count means there
    // was no gap, so the second hit lengthened the speed-up without a break.
    EXPECT_EQ(static_cast<int32_t>(ticksWithFactor.size()), 16 + 64);
}

TEST(AccelerationAtStart, ASpeedUpLastsItsDurationOrUntilTheStopAndNeedsDurationSinceTheLastStart) {
    // Duration 3 s, spawned at 1 s: no speed-up before 3 s; stopped at 4 s it loses the factor at
    // once; set moving again at once, it speeds up again only at 6 s, for 3 s.
    const FixedPoint factor = Fx(1.4);
    std::vector<int32_t> starts;
    std::vector<int32_t> ends;
    std::vector<bool> appliedAtEnds;
    PerkTwice([&](PerkWorld& w) {
        starts.clear();
        ends.clear();
        appliedAtEnds.clear();
        // Puts the spawn at 1 s, so that a wait counted from the spawn (tick 128) can be told from
        // one counted on the battle's clock (tick 96).
        w.Tick(32);
        const EntityHandle squad = w.Spawn(0, Ground(0, -30));
        w.frame.Signals().Raise(&ISignalApplyAccelerationAtStartPerk::ApplyAccelerationAtStartPerk, squad,
                                AccelerationAtStartPerkContainer{factor, FixedPoint::FromInt(3)});
        w.early = [squad](Frame& f) {
            if (f.Number() == 128) SquadMotorSystem::SetStop(f, squad, true);
            // Sets the squad moving again one tick after the stop, long before the 3 s since the
            // last start are over.
            if (f.Number() == 129) SquadMotorSystem::SetTargetPosition(f, squad, Ground(0, -40));
        };
        bool had = false;
        for (int32_t i = 0; i < 300; ++i) {
            w.Tick();
            // The list is compared with the tick before, so starts and ends hold just the ticks
            // where the factor appears or goes.
            const bool has = !w.MoveFactors(squad).empty();
            if (has && !had) starts.push_back(w.Now());
            if (!has && had) {
                ends.push_back(w.Now());
                appliedAtEnds.push_back(w.frame.Get<AccelerationAtStartPerk>(squad).IsApplied);
            }
            had = has;
        }
        w.early = nullptr;
    });
    // At 32 ticks a second these are 3 s and 6 s. The second start comes exactly 96 ticks after
    // the first, so reaching the duration is enough here, while the end below needs more than it.
    // Moving again at 129 changes nothing until then.
    EXPECT_EQ(starts, (std::vector<int32_t>{96, 192}));
    // 289: the first tick more than 3 s after the start at 192 (strictly more).
    EXPECT_EQ(ends, (std::vector<int32_t>{128, 289}));
    // The first end is the stop, which also clears the mark. At the second the squad is still
    // moving and the mark stays, which is why no third start follows although the loop runs on to
    // tick 332.
    EXPECT_EQ(appliedAtEnds, (std::vector<bool>{false, true})) << "a run that outlasts the speed-up stays started until it stops";
}

}  // namespace
}  // namespace Halvrek::Systems::Test
