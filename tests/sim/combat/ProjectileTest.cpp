// Arrows and shells: the parabola, the first body an arrow may hit, piercing with falling factors,
// shield breaking, landing, the shell's explosion and roll, the lifetime, and spell projectiles.
#include <gtest/gtest.h>

#include <functional>

#include "ProjectileFixture.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/projectiles/BallisticProjectileMovementSystem.h"
#include "sim/schema/components/HeightControl.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/ProjectileMotor.h"
#include "sim/schema/components/RollingProjectile.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/ShieldBreakerPerk.h"
#include "sim/schema/components/ShieldBreakerProjectile.h"
#include "sim/schema/components/ShotThroughPerk.h"
#include "sim/schema/components/ShotTroughProjectile.h"
#include "sim/schema/components/StraightProjectile.h"
#include "sim/schema/frame/signals/ISignalLaunchStraightProjectile.h"

namespace Halvrek::Systems::Test {
namespace {

// Runs the scenario on two fresh fields; both must end in the same frame.
void Twice(bool ground, const std::function<void(Field&, bool first)>& scenario) {
    // Both fields are built alike and share nothing, so state left over from the first run cannot
    // leak into the second. A failed ASSERT inside a scenario only returns from the lambda, so the
    // other run and the checksum comparison still take place.
    Field a(ground);
    Field b(ground);
    scenario(a, true);
    scenario(b, false);
    // The checksum is taken from the frame alone; the area log and the damage list sit beside it
    // in the field, so the scenarios have to check those themselves.
    EXPECT_EQ(a.frame.CalculateChecksum(), b.frame.CalculateChecksum()) << "a second run must give the same frame";
}

TEST(BallisticFlight, ParabolaThroughTheAimPoint) {
    // From (0,1,0) to (10,1,0) in 1 s under gravity 10: launch velocity (10, 5, 0).
    ProjectileMotor motor;
    motor.StartPosition = P(0, 1, 0);
    motor.TargetPosition = P(10, 1, 0);
    motor.FullTime = F(1);
    struct Case {
        FixedPoint t;
        FixedVector3 at;
    };
    // Positions are 16.16 fixed point, so Raw(32768) is 0.5 and Raw(147456) is 2.25. Height
    // follows 1 + 5t - 5t², which at t = 2 gives 1 + 10 - 20 = -9. The comparison is exact, so a
    // change in rounding order can fail it.
    const Case cases[] = {
        {FixedPoint::Zero, P(0, 1, 0)},
        {Raw(32768), FixedVector3{F(5), Raw(147456), FixedPoint::Zero}},  // 1 - 1.25 + 2.5 = 2.25
        {F(1), P(10, 1, 0)},
        {F(2), FixedVector3{F(20), F(-9), FixedPoint::Zero}},  // it keeps falling along the same curve
    };
    for (const Case& c : cases) EXPECT_EQ(BallisticProjectileMovementSystem::PositionAt(motor, c.t), c.at) << c.t.RawValue;
}

TEST(Arrow, PassesThroughAnAllyAndHitsTheEnemyWithTheShotsDamage) {
    Twice(false, [](Field& f, bool) {
        const EntityHandle shooter = f.Body_(0, P(0, 0, 0));
        const EntityHandle ally = f.Body_(0, P(3, 1, 0));
        const EntityHandle enemy = f.Body_(1, P(6, 1, 0));
        f.Ticks(1);
        f.Launch(shooter, P(6, 1, 0));
        // The arrow exists as soon as Launch returns, with no tick in between.
        ASSERT_EQ(f.Projectiles().size(), 1u);
        // 40 ticks are 1.25 s, far below the 320 ticks of an arrow's lifetime, and this field has
        // no ground. An empty projectile list afterwards therefore means the hit ended the arrow.
        f.Ticks(40);
        EXPECT_TRUE(f.TakenBy(ally).empty());
        EXPECT_EQ(f.TakenBy(enemy), std::vector<FixedPoint>{F(100)});
        EXPECT_TRUE(f.Projectiles().empty()) << "an arrow ends at its first hit";
    });
}

TEST(Arrow, PiercingFactorsFallFromTargetToTarget) {
    const FixedPoint one = FixedPoint::One;
    // 0.8 * 65536 is 52428.8, cut to 52428. F(100) * m08 is thus slightly less than F(80), which
    // is why the expected values are written as products.
    const FixedPoint m08 = Raw(52428);  // 0.8 as content reads it
    const FixedPoint m06 = Raw(39321);
    const FixedPoint m05 = Raw(32768);
    struct Case {
        const char* name;
        std::vector<FixedPoint> factors;
        bool shieldOnFirst;
        std::vector<std::vector<FixedPoint>> taken;  // per target
        int32_t destroyedAfterTicks;                  // the arrow is gone; -1: still flying at the end
    };
    // Factors accumulate: the third target takes 100 * 0.8 * 0.6, about 48. The number of factors
    // also caps the number of bodies hit, so two factors leave the third target untouched. In the
    // shield case 30 of the 100 goes to the shield, 70 reaches the body, and the arrow stops
    // although two factors remain.
    const Case cases[] = {
        {"three factors", {one, m08, m06}, false, {{F(100)}, {F(100) * m08}, {F(100) * m08 * m06}}, 40},
        {"two factors", {one, m05}, false, {{F(100)}, {F(50)}, {}}, 40},
        {"one factor", {one}, false, {{F(100)}, {}, {}}, 40},
        {"a live shield stops it", {one, m08, m06}, true, {{F(70)}, {}, {}}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Twice(false, [&](Field& f, bool) {
            const EntityHandle shooter = f.Body_(0, P(0, 0, 0));
            ShotThroughPerk perk;
            // The list is allocated in this field's frame and the perk keeps only its pointer, so
            // each run has to build its own list.
            SimKit::FrameList<FixedPoint> list = f.frame.AllocateList<FixedPoint>(8);
            for (const FixedPoint m : c.factors) list.Add(m);
            perk.DamageMultipliersPtr = list.Ptr();
            (void)f.frame.Add(shooter, perk);
            // Targets stand in flight order, so index i matches taken[i], and the aim at x = 8
            // lies beyond the last of them.
            std::vector<EntityHandle> targets = {f.Body_(1, P(2, 1, 0)), f.Body_(1, P(4, 1, 0)), f.Body_(1, P(6, 1, 0))};
            if (c.shieldOnFirst) (void)f.frame.Add(targets[0], Shield{F(30)});
            f.Ticks(1);
            f.Launch(shooter, P(8, 1, 0));
            f.Ticks(c.destroyedAfterTicks);
            for (size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(f.TakenBy(targets[i]), c.taken[i]) << "target " << i;
            EXPECT_TRUE(f.Projectiles().empty());
        });
    }
}

TEST(Arrow, ShieldBreakerEmptiesTheShieldBeforeTheHitOrSpendsItsOneTry) {
    struct Case {
        FixedPoint probability;
        FixedPoint shieldShown;  // the shield damage reported
        FixedPoint bodyTaken;
    };
    // Chances of one and zero make the outcome certain. Both cases report 40 on the shield, so
    // only the body damage tells them apart: the full 100 once the shield is emptied first, or 100
    // - 40 = 60 when it absorbs its share.
    const Case cases[] = {{FixedPoint::One, F(40), F(100)}, {FixedPoint::Zero, F(40), F(60)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probability.RawValue);
        Twice(false, [&](Field& f, bool) {
            const EntityHandle shooter = f.Body_(0, P(0, 0, 0));
            (void)f.frame.Add(shooter, ShieldBreakerPerk{c.probability});
            const EntityHandle enemy = f.Body_(1, P(6, 1, 0));
            (void)f.frame.Add(enemy, Shield{F(40)});
            f.Ticks(1);
            f.Launch(shooter, P(6, 1, 0));
            ASSERT_EQ(f.Projectiles().size(), 1u);
            // This holds for the zero chance too: the component is put on the arrow whatever its
            // probability.
            EXPECT_TRUE(f.frame.Has<ShieldBreakerProjectile>(f.Projectiles()[0])) << "the shooter's chance rides on the arrow";
            f.Ticks(40);
            EXPECT_EQ(f.TakenBy(enemy, true), std::vector<FixedPoint>{c.shieldShown});
            EXPECT_EQ(f.TakenBy(enemy), std::vector<FixedPoint>{c.bodyTaken});
        });
    }
}

TEST(Arrow, ThatMeetsNothingIsDestroyedTenSecondsAfterLaunch) {
    Twice(false, [](Field& f, bool) {
        const EntityHandle shooter = f.Body_(0, P(0, 0, 0));
        f.Ticks(1);
        f.Launch(shooter, P(10, 1, 0));
        // The lifetime is 10 * 32 = 320 ticks, so this stops one tick short of it. Without ground
        // or bodies in the way, age is all that can end the arrow.
        f.Ticks(319);  // 319 / 32 s
        EXPECT_EQ(f.Projectiles().size(), 1u) << "still falling past its aim point";
        f.Ticks(1);
        EXPECT_TRUE(f.Projectiles().empty()) << "10 s of age";
    });
}

TEST(Arrow, EqualMinimumAndMaximumDistanceMeansNoScatter) {
    Field f;
    const EntityHandle shooter = f.Body_(0, P(0, 0, 0));
    f.Launch(shooter, P(6, 1, 0), ScatterShotId);
    ASSERT_EQ(f.Projectiles().size(), 1u);
    // The target is fixed at launch, so no tick is needed. With a scatter of 1 in the shot, an
    // exact match shows that the equal distances switched it off.
    EXPECT_EQ(f.frame.Get<ProjectileMotor>(f.Projectiles()[0]).TargetPosition, P(6, 1, 0));
}

TEST(Shell, ExplodesOnTheGroundAmongEnemiesThenRollsAboutFourUnitsAndGoesAfterFiveSeconds) {
    Twice(true, [](Field& f, bool) {
        const EntityHandle shooter = f.Body_(0, P(0, 0, 0));
        // At x = 4.5 the ally is 1.5 from the aim point, inside the blast radius of 2, so it is
        // spared for its team and not for its distance.
        const EntityHandle ally = f.Body_(0, FixedVector3{Raw(4 * 65536 + 32768), FixedPoint::Zero, FixedPoint::Zero});
        const std::vector<EntityHandle> near = {f.Body_(1, P(6, 0, 1)), f.Body_(1, P(6, 0, -1)), f.Body_(1, P(7, 0, 0))};
        const EntityHandle far = f.Body_(1, P(10, 0, 3));
        // Three units from the aim point, this body is outside the blast but on the line of the
        // roll, so any damage it takes comes from rolling.
        const EntityHandle onTheRoll = f.Body_(1, P(9, 0, 0));
        f.Ticks(1);
        f.Launch(shooter, P(6, 0, 0), ShellShotId);
        const EntityHandle shell = f.Projectiles().at(0);
        int32_t landed = -1;
        // Single ticks stop the loop in the very tick of touchdown, from which the later tick
        // counts are measured. The limit of 60 keeps a shell that never lands from looping
        // forever.
        for (int32_t i = 0; i < 60 && landed < 0; ++i) {
            f.Ticks(1);
            if (f.frame.Has<RollingProjectile>(shell)) landed = f.frame.Number();
        }
        ASSERT_GT(landed, 0) << "the shell touched the ground and rolls on";
        // Checked before the shell rolls on, so these lists hold the explosion damage alone.
        for (const EntityHandle e : near) EXPECT_EQ(f.TakenBy(e), std::vector<FixedPoint>{F(50)});
        EXPECT_TRUE(f.TakenBy(ally).empty()) << "allies are spared";
        EXPECT_TRUE(f.TakenBy(far).empty());
        EXPECT_TRUE(f.frame.Has<HeightControl>(shell));
        // The same entity changes from flying to rolling, so the handle taken at launch stays
        // usable.
        EXPECT_FALSE(f.frame.Has<Projectile>(shell));
        const FixedVector3 touchdown = f.frame.Get<SimKit::EntityTransform>(shell).Position;
        f.Ticks(64);
        const FixedPoint rolled = f.frame.Get<SimKit::EntityTransform>(shell).Position.X - touchdown.X;
        // The bounds are 3.75 and 4.25 units, measured over 64 ticks, or 2 s, from the actual
        // touchdown point.
        EXPECT_GT(rolled, Raw(3 * 65536 + 49152)) << "about 4 units: 8 units at falling speed";
        EXPECT_LT(rolled, Raw(4 * 65536 + 16384));
        EXPECT_EQ(f.TakenBy(onTheRoll), std::vector<FixedPoint>{F(5)}) << "rolling damages what it newly touches";
        // 64 + 94 = 158 ticks after touchdown the shell must still exist, and at 160 ticks, which
        // is 5 s, it must be gone.
        f.Ticks(160 - 64 - 2);
        EXPECT_TRUE(f.frame.Exists(shell));
        f.Ticks(2);
        EXPECT_FALSE(f.frame.Exists(shell)) << "5 s after touchdown";
    });
}

TEST(StraightProjectile, WaitsFliesAndDealsItsAreaDamageOnceOnArrival) {
    Twice(false, [](Field& f, bool) {
        f.Ticks(1);
        f.frame.Signals().Raise(&ISignalLaunchStraightProjectile::LaunchStraightProjectile, AssetRefEntityTemplate{}, nullptr, P(0, 0, 0),
                                P(2, 0, 0), F(10), AreaDamage{}, Raw(32768), FixedPoint::Zero);
        EntityHandle e;
        // The signal returns no handle, so the projectile is looked up by component. If none was
        // created, e keeps its default value and the next check stops the scenario.
        for (auto& s : f.frame.Filter<StraightProjectile>()) e = s.Entity;
        ASSERT_TRUE(f.frame.Exists(e));
        f.Ticks(16);  // the 0.5 s wait
        EXPECT_EQ(f.frame.Get<SimKit::EntityTransform>(e).Position, P(0, 0, 0));
        // Flight needs only 7 of these 20 ticks; the spare ones would expose a second area hit.
        f.Ticks(20);
        ASSERT_EQ(f.areaLog.areas.size(), 1u);
        // Seven full steps of 0.3125 would reach 2.1875, so the exact position shows that the last
        // step ends at the target.
        EXPECT_EQ(f.areaLog.areas[0].second, P(2, 0, 0));
        EXPECT_FALSE(f.frame.Exists(e)) << "no destroy delay: gone in the arrival tick";
        // The count starts with the tick run before launch, then the 16 of the wait. At 10 / 32 =
        // 0.3125 units per tick, 2 units take 6.4 ticks, rounded up to 7, which gives tick 24.
        EXPECT_EQ(f.areaLog.areas[0].first, 1 + 16 + 7) << "2 units at 10 per second take 7 ticks of 1/32 s";
    });
}

}  // namespace
}  // namespace Halvrek::Systems::Test
