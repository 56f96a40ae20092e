// Speed perks over battle ticks: ignored slowdowns and stuns, the hit speed left by a broken shield
// and the attack speed after an ally's death. Every scenario runs twice to the same frame.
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

// A stand-in for an aura entity that slows what it reaches.
struct SlowdownRun {
    std::vector<FixedPoint> afterAdd;
    std::vector<FixedPoint> afterRemove;
    int32_t ignoredAfterAdd = 0;
    int32_t ignoredAfterRemove = 0;
    int32_t drawsOnAdd = 0;
    bool stunIgnored = false;
};

// Steps a copy of the earlier generator until it equals the later one, so the caller's generator
// does not move. It tells 0 to 3 draws apart: after one draw the states differ at n = 0 and match
// at n = 1, so it returns 1. Four or more draws, or a state NextFixed does not lead to, give -1.
int32_t DrawsBetween(SimKit::FrameRandom before, const SimKit::FrameRandom& after) {
    for (int32_t n = 0; n < 4; ++n) {
        if (before == after) return n;
        before.NextFixed();
    }
    return -1;
}

// Slows a squad that holds the perk at frame 5, takes the slowdown off at frame 7 and asks about
// stuns at frame 8, reading the troop's factors after each change. The calls are made from the
// late hook, inside a tick, while the lists are read between ticks.
SlowdownRun RunSlowdown(IgnoreSlowdownPerkContainer perk, FixedPoint factor, bool withOwner) {
    SlowdownRun out;
    PerkTwice([&](PerkWorld& w) {
        // The body runs more than once, so the result starts afresh and holds the last run alone.
        out = {};
        const EntityHandle squad = w.Spawn(0, Ground(0, -30));
        w.frame.Signals().Raise(&ISignalApplyIgnoreSlowdownPerk::ApplyIgnoreSlowdownPerk, squad, perk);
        const EntityHandle aura = w.frame.Create();
        // An empty handle stands for a factor without a source. The aura entity is created in both
        // cases, so the two kinds of run differ only in the owner passed.
        const EntityHandle owner = withOwner ? aura : EntityHandle{};
        // These four ticks give the perk time to reach the squad and make the next tick frame 5,
        // the first frame the hook acts on. Changing this count means changing the frame numbers
        // below as well.
        w.Tick(4);
        // Resolves the list anew at each call, so it gives the count as it stands then and not as
        // it stood at frame 4.
        auto ignored = [&] { return w.frame.ResolveList(w.frame.Get<IgnoreSlowdownPerk>(squad).IgnoredOwnersPtr).Count(); };
        w.late = [&](Frame& f) {
            if (f.Number() == 5) {
                // The copy is taken right before the call, within the same frame, so draws made by
                // other systems during the tick are not counted.
                const SimKit::FrameRandom before = Globals(f).RngSession;
                MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(f, squad, owner, factor, false);
                out.drawsOnAdd = DrawsBetween(before, Globals(f).RngSession);
            }
            // The removal names the same owner and factor as the addition; the last argument tells
            // the two apart.
            if (f.Number() == 7) MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(f, squad, owner, factor, true);
            // Asked a frame after the slowdown was removed, so the answer does not come from a
            // slowdown still being ignored.
            if (f.Number() == 8) out.stunIgnored = IgnoreSlowdownPerkSystem::IsIgnoreStun(f, squad);
        };
        w.Tick();
        out.afterAdd = w.MoveFactors(squad);
        out.ignoredAfterAdd = ignored();
        w.Tick(2);
        out.afterRemove = w.MoveFactors(squad);
        out.ignoredAfterRemove = ignored();
        w.Tick();
        // The hook refers to locals of this body, and the world can outlive the body, so it is
        // dropped before they go out of scope.
        w.late = nullptr;
    });
    return out;
}

TEST(IgnoreSlowdown, OneDrawPerSlowdownSourceDecidesAndHoldsUntilTheSourceLetsGo) {
    const FixedPoint half = Fx(0.5);
    // The values are the probability, then whether move slowdowns are ignored, then whether attack
    // slowdowns are. Probabilities of one and zero make the outcome certain, so the checks do not
    // depend on the seed.
    const IgnoreSlowdownPerkContainer sure{FixedPoint::One, true, false};
    const IgnoreSlowdownPerkContainer never{FixedPoint::Zero, true, false};
    const IgnoreSlowdownPerkContainer attackOnly{FixedPoint::One, false, true};
    {
        SCOPED_TRACE("probability 1: ignored, and leaving removes nothing");
        const SlowdownRun r = RunSlowdown(sure, half, true);
        EXPECT_TRUE(r.afterAdd.empty());
        // The ignored source is remembered. When it lets go at frame 7, this entry is what shows
        // that no factor was added for it, and the entry is then dropped, taking the count from 1
        // to 0.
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
        // The generator moves one step at probability 0 just as at probability 1, so the number of
        // draws does not depend on the chance.
        EXPECT_EQ(r.drawsOnAdd, 1);
        EXPECT_TRUE(r.afterRemove.empty());
    }
    {
        SCOPED_TRACE("a speed-up from a source is never ignored and draws nothing");
        const SlowdownRun r = RunSlowdown(sure, Fx(1.2), true);
        EXPECT_EQ(r.afterAdd, Only(Fx(1.2)));
        // A factor of 1.2 is above one, so it is passed through before the generator is touched.
        EXPECT_EQ(r.drawsOnAdd, 0);
    }
    {
        SCOPED_TRACE("a factor without a source (a perk's) is never ignored");
        const SlowdownRun r = RunSlowdown(sure, half, false);
        EXPECT_EQ(r.afterAdd, Only(half));
        EXPECT_EQ(r.drawsOnAdd, 0);
        // Taking the factor off works with an empty owner too: the 0.5 added at frame 5 is gone
        // after frame 7.
        EXPECT_TRUE(r.afterRemove.empty());
    }
    {
        SCOPED_TRACE("attack speed only: no move slowdown is ignored, stuns are");
        const SlowdownRun r = RunSlowdown(attackOnly, half, true);
        EXPECT_EQ(r.afterAdd, Only(half));
        // The flag for move slowdowns is tested before the draw: it is off here, so even
        // probability 1 costs no random number.
        EXPECT_EQ(r.drawsOnAdd, 0);
        EXPECT_TRUE(r.stunIgnored);
    }
}

// Raises the perk twice on one squad and reads the multiplier lists of both attacks of each unit.
// The two equal factors must stand side by side in the list; neither replaces the other.
TEST(HitSpeed, EachApplyAddsAFactorToTheMainAttackOfEveryUnitForGood) {
    // The archer's first attack is its main (ranged) one, the second its melee one.
    std::vector<std::vector<std::vector<FixedPoint>>> perUnit;
    PerkTwice([&](PerkWorld& w) {
        // Units are appended below, so without this a repeated run would list them twice.
        perUnit.clear();
        const EntityHandle squad = w.Spawn(0, Ground(0, -30), 1003);
        for (int32_t i = 0; i < 2; ++i)
            w.frame.Signals().Raise(&ISignalApplyHitSpeedPerk::ApplyHitSpeedPerk, squad, HitSpeedPerkContainer{Fx(1.2)});
        // The factors are read only after the settling ticks, which also shows that they do not
        // run out in that time.
        w.Tick(Settle);
        for (const EntityHandle u : w.Units(squad)) {
            std::vector<std::vector<FixedPoint>> attacks;
            for (const Attack& a : w.frame.ResolveList(w.frame.Get<UnitAttack>(u).Attacks())) {
                std::vector<FixedPoint> f;
                // The values are copied out of the frame's lists, since they are compared after
                // the run, outside this body.
                for (const FixedPoint x : w.frame.ResolveList(a.SpeedMultipliersPtr)) f.push_back(x);
                attacks.push_back(f);
            }
            perUnit.push_back(attacks);
        }
    });
    // With no units the loop below would check nothing and the test would pass.
    ASSERT_FALSE(perUnit.empty());
    for (const auto& attacks : perUnit) {
        ASSERT_EQ(attacks.size(), 2u);
        EXPECT_EQ(attacks[0], (std::vector<FixedPoint>{Fx(1.2), Fx(1.2)}));
        EXPECT_TRUE(attacks[1].empty());
    }
}

// Main-attack speed factors of every unit of the squad.
std::vector<std::vector<FixedPoint>> MainAttackFactors(PerkWorld& w, EntityHandle squad) {
    // Gives one entry per unit, and an empty entry for a unit without factors. Attack 0 is taken
    // as the main one, so each unit must have at least one attack; callers that use front() need a
    // squad with a unit left.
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

// Kills one unit at a measured distance from the perk's squad and notes each tick at which the
// main attacks carry a factor. The radius is set from that distance in raw units, so the cases sit
// on the border itself: an offset of 0 still counts as within, -1 does not.
TEST(AttackSpeedAfterDeathAlly, AnAllyDyingWithinRadiusSpeedsUpTheMainAttacksForTheDuration) {
    const AllyDeathCase cases[] = {
        {"an ally dying exactly at the radius", 0, 0, false, true},
        {"an ally dying one raw unit beyond the radius", 0, -1, false, false},
        {"an enemy dying at the radius", 1, 0, false, false},
    };
    const FixedPoint factor = Fx(1.3);
    for (const AllyDeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set inside the body, because the tick of the death depends on when the world has
        // settled; the checks after the run compare against it.
        int32_t death = 0;
        std::vector<int32_t> ticksOn;
        std::vector<std::vector<FixedPoint>> whileOn;
        PerkTwice([&](PerkWorld& w) {
            ticksOn.clear();
            const EntityHandle squad = w.Spawn(0, Ground(0, -30));
            const EntityHandle other = w.Spawn(c.dyingTeam, Ground(6, -24));
            w.frame.Signals().Raise(&ISignalApplyAttackSpeedAfterDeathAllyPerk::ApplyAttackSpeedAfterDeathAllyPerk, squad,
                                    AttackSpeedAfterDeathAllyPerkContainer{factor, FixedPoint::One, FixedPoint::FromInt(1)});
            // The distance is measured after settling, since the units' places then are the ones
            // the death is judged by.
            w.Tick(Settle);
            const EntityHandle dying = w.Units(other).front();
            const FixedPoint distance = FixedVector3::GroundDistance(w.frame.Get<SimKit::EntityTransform>(dying).Position,
                                                                     w.frame.Get<Troop>(squad).Position);
            // Replaces the radius of 1 given with the perk. The distance runs from the dying unit
            // to the position of the squad's troop, not to its units, so the border case holds
            // only for that pair of points.
            w.frame.GetPointer<AttackSpeedAfterDeathAllyPerk>(squad)->Radius = FixedPoint::FromRaw(distance.RawValue + c.radiusOffsetRaw);
            // The blow lands in the next tick. If the world stands at tick 100, the hit is at 101
            // and the death is seen at 102.
            const int32_t hit = w.Now() + 1;
            death = hit + 1;  // the death rules see the body at its next pass
            w.late = [&, dying, hit](Frame& f) {
                // The damage is meant to be far above a unit's health, so one hit kills.
                if (f.Number() == hit) PerkWorld::Hit(f, dying, FixedPoint::FromInt(100000));
            };
            // The speed-up ends at the 33rd of these ticks: one for the hit, then 32 with the
            // factor on. The other twelve show that it stays off.
            for (int32_t i = 0; i < 45; ++i) {
                w.Tick();
                const auto factors = MainAttackFactors(w, squad);
                // The first unit decides whether a tick counts as on; the factors of the whole
                // squad are kept for the check at the end.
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
        // Together with the first and last tick this rules out a gap: from 102 to 133 there are
        // exactly 32 ticks, so none between them can be missing.
        EXPECT_EQ(static_cast<int32_t>(ticksOn.size()), 32);
        for (const auto& unit : whileOn) EXPECT_EQ(unit, Only(factor)) << "every unit's main attack, once";
    }
}

// Here the dead belong to the perk's own squad. The radius of 50 is wide enough that distance
// plays no part, and one unit is spared so that there is still a squad to speed up.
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
                // The bound is written as i + 1 < size so that the last unit is spared and an
                // empty list gives no pass; size() - 1 would wrap round at zero.
                for (size_t i = 0; i + 1 < units.size(); ++i) PerkWorld::Hit(f, units[i], FixedPoint::FromInt(100000));
            }
        };
        // One tick for the hits and one for the death rules to see the bodies.
        world.Tick(2);
        world.late = nullptr;
    });
    // The handles inside the body are gone by now, so the squad is looked up by its team in the
    // world that the run returned.
    const EntityHandle squad = SquadOfTeam(w->frame, 0);
    ASSERT_EQ(w->Units(squad).size(), 1u);
    EXPECT_TRUE(w->frame.Get<AttackSpeedAfterDeathAllyPerk>(squad).IsApplied) << "its own units died while it had units left";
    // One factor is expected however many units died in that tick: the deaths do not stack.
    EXPECT_EQ(MainAttackFactors(*w, squad).front(), Only(Fx(1.3)));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
