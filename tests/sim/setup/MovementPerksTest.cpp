// Movement and speed perks over battle ticks: the retreat speed-up and its angle, the speed-ups after
// a hit and at the start of a movement, ignored slowdowns and stuns, and the attack speed after an
// ally's death. Every scenario runs twice to the same frame.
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

constexpr int32_t Settle = 32;  // ticks for a spawned squad to stand in formation

std::vector<FixedPoint> Only(FixedPoint f) { return {f}; }

// A squad standing still far from the other side, with the retreat perk.
EntityHandle RetreatSquad(PerkWorld& w, int32_t team, FixedPoint factor) {
    const EntityHandle squad = w.Spawn(team, team == 0 ? Ground(0, -30) : Ground(0, 30));
    w.frame.Signals().Raise(&ISignalApplyAcceleratedRetreatPerk::ApplyAcceleratedRetreatPerk, squad,
                            AcceleratedRetreatPerkContainer{factor});
    w.Tick(Settle);
    return squad;
}

struct RetreatCase {
    const char* name;
    int32_t team;
    double dx;
    double dz;
    bool retreat;
};

TEST(AcceleratedRetreat, AMovementOrderWithinFortyFiveDegreesOfHomeSpeedsTheSquadUp) {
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
            from = world.frame.Get<Troop>(squad).Position;
            world.Order(squad, OrderType::Movement, from + Ground(c.dx, c.dz));
            world.Tick();
        });
        const EntityHandle squad = SquadOfTeam(w->frame, c.team);
        EXPECT_EQ(w->frame.Get<Troop>(squad).Position, from) << "the judged position is the one the target was set from";
        EXPECT_EQ(AcceleratedRetreatPerkSystem::IsOrderRetreat(w->frame, squad, from + Ground(c.dx, c.dz)), c.retreat);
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
        seen.clear();
        const EntityHandle squad = RetreatSquad(w, 0, factor);
        const FixedVector3 at = w.frame.Get<Troop>(squad).Position;
        auto step = [&](int32_t n = 1) {
            w.Tick(n);
            seen.push_back(w.MoveFactors(squad));
        };
        w.Order(squad, OrderType::Movement, at + Ground(0, -10));
        step(5);  // started once, the same order is not judged again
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
        w.Order(squad, OrderType::Defense, at + Ground(0, -8));
        step();  // not a movement order: off
    });
    const std::vector<FixedPoint> on = Only(factor);
    const std::vector<FixedPoint> off;
    EXPECT_EQ(seen, (std::vector<std::vector<FixedPoint>>{on, on, off, on, off, on, off}));
    EXPECT_EQ(speedWhileOn.RawValue, (defaultSpeed * factor).RawValue) << "the motor's speed follows the factor at once";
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
        secondHit = firstHit + 16;
        w.late = [&, unit](Frame& f) {
            if (f.Number() == firstHit) PerkWorld::Hit(f, unit, FixedPoint::FromInt(500));  // through the shield
            if (f.Number() == secondHit) PerkWorld::Hit(f, unit, FixedPoint::FromInt(5));
        };
        for (int32_t i = 0; i < 100; ++i) {
            w.Tick();
            const auto factors = w.MoveFactors(squad);
            maxEntries = std::max<int32_t>(maxEntries, static_cast<int32_t>(factors.size()));
            if (!factors.empty()) ticksWithFactor.push_back(w.Now());
        }
        w.late = nullptr;
    });
    ASSERT_FALSE(ticksWithFactor.empty());
    EXPECT_EQ(maxEntries, 1);
    EXPECT_EQ(ticksWithFactor.front(), secondHit - 16);
    // The factor goes at the perk's turn of the tick whose clock reaches 2 s after the second hit.
    EXPECT_EQ(ticksWithFactor.back(), secondHit + 63);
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
        w.Tick(32);
        const EntityHandle squad = w.Spawn(0, Ground(0, -30));
        w.frame.Signals().Raise(&ISignalApplyAccelerationAtStartPerk::ApplyAccelerationAtStartPerk, squad,
                                AccelerationAtStartPerkContainer{factor, FixedPoint::FromInt(3)});
        w.early = [squad](Frame& f) {
            if (f.Number() == 128) SquadMotorSystem::SetStop(f, squad, true);
            if (f.Number() == 129) SquadMotorSystem::SetTargetPosition(f, squad, Ground(0, -40));
        };
        bool had = false;
        for (int32_t i = 0; i < 300; ++i) {
            w.Tick();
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
    EXPECT_EQ(starts, (std::vector<int32_t>{96, 192}));
    // 289: the first tick more than 3 s after the start at 192 (strictly more).
    EXPECT_EQ(ends, (std::vector<int32_t>{128, 289}));
    EXPECT_EQ(appliedAtEnds, (std::vector<bool>{false, true})) << "a run that outlasts the speed-up stays started until it stops";
}

// A stand-in for an aura entity that slows what it reaches.
struct SlowdownRun {
    std::vector<FixedPoint> afterAdd;
    std::vector<FixedPoint> afterRemove;
    int32_t ignoredAfterAdd = 0;
    int32_t ignoredAfterRemove = 0;
    int32_t drawsOnAdd = 0;
    bool stunIgnored = false;
};

int32_t DrawsBetween(SimKit::FrameRandom before, const SimKit::FrameRandom& after) {
    for (int32_t n = 0; n < 4; ++n) {
        if (before == after) return n;
        before.NextFixed();
    }
    return -1;
}

SlowdownRun RunSlowdown(IgnoreSlowdownPerkContainer perk, FixedPoint factor, bool withOwner) {
    SlowdownRun out;
    PerkTwice([&](PerkWorld& w) {
        out = {};
        const EntityHandle squad = w.Spawn(0, Ground(0, -30));
        w.frame.Signals().Raise(&ISignalApplyIgnoreSlowdownPerk::ApplyIgnoreSlowdownPerk, squad, perk);
        const EntityHandle aura = w.frame.Create();
        const EntityHandle owner = withOwner ? aura : EntityHandle{};
        w.Tick(4);
        auto ignored = [&] { return w.frame.ResolveList(w.frame.Get<IgnoreSlowdownPerk>(squad).IgnoredOwnersPtr).Count(); };
        w.late = [&](Frame& f) {
            if (f.Number() == 5) {
                const SimKit::FrameRandom before = Globals(f).RngSession;
                MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(f, squad, owner, factor, false);
                out.drawsOnAdd = DrawsBetween(before, Globals(f).RngSession);
            }
            if (f.Number() == 7) MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(f, squad, owner, factor, true);
            if (f.Number() == 8) out.stunIgnored = IgnoreSlowdownPerkSystem::IsIgnoreStun(f, squad);
        };
        w.Tick();
        out.afterAdd = w.MoveFactors(squad);
        out.ignoredAfterAdd = ignored();
        w.Tick(2);
        out.afterRemove = w.MoveFactors(squad);
        out.ignoredAfterRemove = ignored();
        w.Tick();
        w.late = nullptr;
    });
    return out;
}

TEST(IgnoreSlowdown, OneDrawPerSlowdownSourceDecidesAndHoldsUntilTheSourceLetsGo) {
    const FixedPoint half = Fx(0.5);
    const IgnoreSlowdownPerkContainer sure{FixedPoint::One, true, false};
    const IgnoreSlowdownPerkContainer never{FixedPoint::Zero, true, false};
    const IgnoreSlowdownPerkContainer attackOnly{FixedPoint::One, false, true};
    {
        SCOPED_TRACE("probability 1: ignored, and leaving removes nothing");
        const SlowdownRun r = RunSlowdown(sure, half, true);
        EXPECT_TRUE(r.afterAdd.empty());
        EXPECT_EQ(r.ignoredAfterAdd, 1);
        EXPECT_EQ(r.drawsOnAdd, 1);
        EXPECT_TRUE(r.afterRemove.empty());
        EXPECT_EQ(r.ignoredAfterRemove, 0) << "the next slowdown of the source is drawn anew";
        EXPECT_TRUE(r.stunIgnored);
    }
    {
        SCOPED_TRACE("probability 0: the draw is made, the slowdown holds");
        const SlowdownRun r = RunSlowdown(never, half, true);
        EXPECT_EQ(r.afterAdd, Only(half));
        EXPECT_EQ(r.drawsOnAdd, 1);
        EXPECT_TRUE(r.afterRemove.empty());
    }
    {
        SCOPED_TRACE("a speed-up from a source is never ignored and draws nothing");
        const SlowdownRun r = RunSlowdown(sure, Fx(1.2), true);
        EXPECT_EQ(r.afterAdd, Only(Fx(1.2)));
        EXPECT_EQ(r.drawsOnAdd, 0);
    }
    {
        SCOPED_TRACE("a factor without a source (a perk's) is never ignored");
        const SlowdownRun r = RunSlowdown(sure, half, false);
        EXPECT_EQ(r.afterAdd, Only(half));
        EXPECT_EQ(r.drawsOnAdd, 0);
        EXPECT_TRUE(r.afterRemove.empty());
    }
    {
        SCOPED_TRACE("attack speed only: no move slowdown is ignored, stuns are");
        const SlowdownRun r = RunSlowdown(attackOnly, half, true);
        EXPECT_EQ(r.afterAdd, Only(half));
        EXPECT_EQ(r.drawsOnAdd, 0);
        EXPECT_TRUE(r.stunIgnored);
    }
}

TEST(HitSpeed, EachApplyAddsAFactorToTheMainAttackOfEveryUnitForGood) {
    // The archer's first attack is its main (ranged) one, the second its melee one.
    std::vector<std::vector<std::vector<FixedPoint>>> perUnit;
    PerkTwice([&](PerkWorld& w) {
        perUnit.clear();
        const EntityHandle squad = w.Spawn(0, Ground(0, -30), 1003);
        for (int32_t i = 0; i < 2; ++i)
            w.frame.Signals().Raise(&ISignalApplyHitSpeedPerk::ApplyHitSpeedPerk, squad, HitSpeedPerkContainer{Fx(1.2)});
        w.Tick(Settle);
        for (const EntityHandle u : w.Units(squad)) {
            std::vector<std::vector<FixedPoint>> attacks;
            for (const Attack& a : w.frame.ResolveList(w.frame.Get<UnitAttack>(u).Attacks())) {
                std::vector<FixedPoint> f;
                for (const FixedPoint x : w.frame.ResolveList(a.SpeedMultipliersPtr)) f.push_back(x);
                attacks.push_back(f);
            }
            perUnit.push_back(attacks);
        }
    });
    ASSERT_FALSE(perUnit.empty());
    for (const auto& attacks : perUnit) {
        ASSERT_EQ(attacks.size(), 2u);
        EXPECT_EQ(attacks[0], (std::vector<FixedPoint>{Fx(1.2), Fx(1.2)}));
        EXPECT_TRUE(attacks[1].empty());
    }
}

// Main-attack speed factors of every unit of the squad.
std::vector<std::vector<FixedPoint>> MainAttackFactors(PerkWorld& w, EntityHandle squad) {
    std::vector<std::vector<FixedPoint>> out;
    for (const EntityHandle u : w.Units(squad)) {
        const auto attacks = w.frame.ResolveList(w.frame.Get<UnitAttack>(u).Attacks());
        std::vector<FixedPoint> f;
        for (const FixedPoint x : w.frame.ResolveList(attacks.Get(0).SpeedMultipliersPtr)) f.push_back(x);
        out.push_back(f);
    }
    return out;
}

struct AllyDeathCase {
    const char* name;
    int32_t dyingTeam;
    int64_t radiusOffsetRaw;  // the perk's radius minus the distance to the dying unit
    bool perkSquadDead;
    bool started;
};

TEST(AttackSpeedAfterDeathAlly, AnAllyDyingWithinRadiusSpeedsUpTheMainAttacksForTheDuration) {
    const AllyDeathCase cases[] = {
        {"an ally dying exactly at the radius", 0, 0, false, true},
        {"an ally dying one raw unit beyond the radius", 0, -1, false, false},
        {"an enemy dying at the radius", 1, 0, false, false},
    };
    const FixedPoint factor = Fx(1.3);
    for (const AllyDeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t death = 0;
        std::vector<int32_t> ticksOn;
        std::vector<std::vector<FixedPoint>> whileOn;
        PerkTwice([&](PerkWorld& w) {
            ticksOn.clear();
            const EntityHandle squad = w.Spawn(0, Ground(0, -30));
            const EntityHandle other = w.Spawn(c.dyingTeam, Ground(6, -24));
            w.frame.Signals().Raise(&ISignalApplyAttackSpeedAfterDeathAllyPerk::ApplyAttackSpeedAfterDeathAllyPerk, squad,
                                    AttackSpeedAfterDeathAllyPerkContainer{factor, FixedPoint::One, FixedPoint::FromInt(1)});
            w.Tick(Settle);
            const EntityHandle dying = w.Units(other).front();
            const FixedPoint distance = FixedVector3::GroundDistance(w.frame.Get<SimKit::EntityTransform>(dying).Position,
                                                                     w.frame.Get<Troop>(squad).Position);
            w.frame.GetPointer<AttackSpeedAfterDeathAllyPerk>(squad)->Radius = FixedPoint::FromRaw(distance.RawValue + c.radiusOffsetRaw);
            const int32_t hit = w.Now() + 1;
            death = hit + 1;  // the death rules see the body at its next pass
            w.late = [&, dying, hit](Frame& f) {
                if (f.Number() == hit) PerkWorld::Hit(f, dying, FixedPoint::FromInt(100000));
            };
            for (int32_t i = 0; i < 45; ++i) {
                w.Tick();
                const auto factors = MainAttackFactors(w, squad);
                if (!factors.front().empty()) {
                    ticksOn.push_back(w.Now());
                    whileOn = factors;
                }
            }
            w.late = nullptr;
        });
        if (!c.started) {
            EXPECT_TRUE(ticksOn.empty());
            continue;
        }
        ASSERT_FALSE(ticksOn.empty());
        EXPECT_EQ(ticksOn.front(), death);
        EXPECT_EQ(ticksOn.back(), death + 31) << "off at the tick whose clock reaches 1 s after the death";
        EXPECT_EQ(static_cast<int32_t>(ticksOn.size()), 32);
        for (const auto& unit : whileOn) EXPECT_EQ(unit, Only(factor)) << "every unit's main attack, once";
    }
}

TEST(AttackSpeedAfterDeathAlly, ASquadsOwnUnitsDyingStartItWhileUnitsAreLeft) {
    auto w = PerkTwice([&](PerkWorld& world) {
        const EntityHandle squad = world.Spawn(0, Ground(0, -30));
        world.frame.Signals().Raise(&ISignalApplyAttackSpeedAfterDeathAllyPerk::ApplyAttackSpeedAfterDeathAllyPerk, squad,
                                    AttackSpeedAfterDeathAllyPerkContainer{Fx(1.3), FixedPoint::One, FixedPoint::FromInt(50)});
        world.Tick(Settle);
        const std::vector<EntityHandle> units = world.Units(squad);
        world.late = [&, units](Frame& f) {
            // All but the last die in one tick: their squad still has a unit when they are reported.
            if (f.Number() == Settle + 1) {
                for (size_t i = 0; i + 1 < units.size(); ++i) PerkWorld::Hit(f, units[i], FixedPoint::FromInt(100000));
            }
        };
        world.Tick(2);
        world.late = nullptr;
    });
    const EntityHandle squad = SquadOfTeam(w->frame, 0);
    ASSERT_EQ(w->Units(squad).size(), 1u);
    EXPECT_TRUE(w->frame.Get<AttackSpeedAfterDeathAllyPerk>(squad).IsApplied) << "its own units died while it had units left";
    EXPECT_EQ(MainAttackFactors(*w, squad).front(), Only(Fx(1.3)));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
