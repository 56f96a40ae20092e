/*
 * Checks the battle rules from two sides: direct BattleHelper calls on hand-built armies, flags
 * and buildings, and short battles in a ModesRun whose ticks produce the result. In the battles
 * the entities go into r.frame before Start, because Start already runs the first paying tick.
 * Amounts are compared exactly as fixed-point numbers, where raw 65536 is one, and a tick lasts
 * 1/32 second. Teams are numbered 0 and 1, and the winner queries add -1 for undecided and 2 for
 * both.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ModesFixture.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/schema/frame/events/EventFlagBroughtWinPoint.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

// An army at its target holds exactly 100 of 100 points, so the cases also fix that reaching the
// target is enough; otherwise it holds 30.
Army Beaten(bool defeated, bool confirmed, bool lastSpell, bool atTarget) {
    Army a;
    a.IsDefeated = defeated;
    a.IsDefeatedConfirm = confirmed;
    a.IsLastAppliedCardSpell = lastSpell;
    a.TargetWinPoints = FixedPoint::FromInt(100);
    a.WinPoints = atTarget ? FixedPoint::FromInt(100) : FixedPoint::FromInt(30);
    return a;
}

TEST(BattleRules, WinnerForThePointModes) {
    const Army alive = Beaten(false, false, false, false);
    const Army atTarget = Beaten(false, false, false, true);
    const Army wiped = Beaten(true, true, false, false);
    const Army wipedAtTarget = Beaten(true, true, false, true);
    const Army wipedBySpell = Beaten(true, true, true, false);
    const Army notYetConfirmed = Beaten(true, false, false, false);
    // byDefeat is the answer from defeats alone, winner the one that also weighs win points. They
    // may differ: when army 1 is wiped out while at its target, defeat alone names army 0, yet the
    // points mode answers 2.
    struct Case {
        const char* name;
        Army a0, a1;
        int32_t byDefeat;
        int32_t winner;
        BattleFinishType finish;
    };
    // A confirmed defeat is needed before an army counts as wiped out. With both wiped out, the
    // army whose last card was a spell wins, and if that is equal the points decide. Points is
    // also the finish reported while nothing is decided.
    const Case cases[] = {
        {"nothing decided", alive, alive, -1, -1, BattleFinishType::Points},
        {"both wiped out, both by spell", wipedBySpell, wipedBySpell, 2, 2, BattleFinishType::Extermination},
        {"both wiped out, army 0's last card a spell", wipedBySpell, wiped, 0, 0, BattleFinishType::Extermination},
        {"army 0 wiped out, army 1 at its target", wiped, atTarget, 1, 1, BattleFinishType::Points},
        {"army 1 wiped out as it reaches its target", alive, wipedAtTarget, 0, 2, BattleFinishType::Points},
        {"army 0 wiped out, nobody at target", wiped, alive, 1, 1, BattleFinishType::Extermination},
        {"army 1 wiped out, both at target", atTarget, wipedAtTarget, 0, 0, BattleFinishType::Extermination},
        {"defeat not yet confirmed", notYetConfirmed, alive, -1, -1, BattleFinishType::Points},
        {"army 1 at its target", alive, atTarget, -1, 1, BattleFinishType::Points},
        {"both at their target", atTarget, atTarget, -1, 2, BattleFinishType::Points},
        {"both wiped out alike, army 0 at its target", wipedAtTarget, wiped, 2, 0, BattleFinishType::Points},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleHelper::GetArmyWinnerByDefeat(c.a0, c.a1), c.byDefeat) << c.name;
        // Starting from Error shows that the call writes finish in every case, including those
        // without a winner.
        BattleFinishType finish = BattleFinishType::Error;
        EXPECT_EQ(BattleHelper::GetArmyWinnerForPointsMode(c.a0, c.a1, finish), c.winner) << c.name;
        EXPECT_EQ(finish, c.finish) << c.name;
    }
}

TEST(BattleRules, FlagsPayWinPointsWhileHeldUncontested) {
    // With no countdown the battle runs at once, and a velocity of 2 points a second gives 2/32 of
    // a point per tick and flag.
    ModesOptions o;
    o.battle.mode = BattleMode::WinPoints;
    o.battle.countdown = 0;
    o.battle.length = 600;
    o.battleSettings = [](BattleSettings& s) { s.Container.WinPoints.FlagWinPointsVelocity = FixedPoint::FromInt(2); };
    ModesRun r(o);
    const EntityHandle a0 = r.AddArmy(0, FixedPoint::Zero, FixedPoint::FromInt(100), 3);
    const EntityHandle a1 = r.AddArmy(1, FixedPoint::Zero, FixedPoint::FromInt(100), 3);
    // All flags have full progress, so owner, invader, struggle and the fraction already gathered
    // are what tells them apart.
    auto add = [&](int32_t owner, int32_t invader, bool struggle, FixedPoint accumulated) {
        Flag f;
        f.IdOwner = owner;
        f.IdInvader = invader;
        f.IsStruggle = struggle;
        f.Progress = FixedPoint::One;
        f.AccumulatedWinPoints = accumulated;
        const EntityHandle e = r.frame.Create();
        r.frame.Add(e, f);
        return e;
    };
    // About 0.305 of a point: not zero, so a kept fraction can be told from a cleared one, and too
    // small to pay out a whole point by itself.
    const FixedPoint part = FixedPoint::FromRaw(20000);
    const EntityHandle held = add(0, -1, false, FixedPoint::Zero);
    const EntityHandle ownInside = add(0, 0, false, FixedPoint::Zero);
    const EntityHandle contested = add(1, -1, true, part);
    const EntityHandle invaded = add(1, 0, false, part);
    const EntityHandle unowned = add(-1, -1, false, part);
    r.Start();  // the first running tick pays once: 2 x 1/32 = raw 4096 a flag
    // Two flags pay army 0: the one with nobody inside and the one whose invader is the owner
    // itself. The army total grows by the fraction at once, without waiting for a whole point.
    EXPECT_EQ(r.ArmyOf(a0).WinPoints, FixedPoint::FromRaw(2 * 4096));
    EXPECT_EQ(r.ArmyOf(a1).WinPoints, FixedPoint::Zero);
    EXPECT_EQ(r.FlagOf(held).AccumulatedWinPoints, FixedPoint::FromRaw(4096));
    EXPECT_EQ(r.FlagOf(ownInside).AccumulatedWinPoints, FixedPoint::FromRaw(4096));
    EXPECT_EQ(r.FlagOf(contested).AccumulatedWinPoints, part) << "a contested flag keeps its fraction";
    EXPECT_EQ(r.FlagOf(invaded).AccumulatedWinPoints, part);
    // Without an owner the gathered 20000 is dropped, unlike the contested and invaded flags,
    // which keep theirs.
    EXPECT_EQ(r.FlagOf(unowned).AccumulatedWinPoints, FixedPoint::Zero);
    // 16 x 4096 = 65536, one whole point. Each of the two paying flags then raises its event and
    // its fraction returns to zero, while the army keeps the sum of 2.
    r.Ticks(15);  // 16 ticks: exactly one point a flag
    EXPECT_EQ(r.Count(EventFlagBroughtWinPoint::ID), 2);
    EXPECT_EQ(r.FlagOf(held).AccumulatedWinPoints, FixedPoint::Zero);
    EXPECT_EQ(r.ArmyOf(a0).WinPoints, FixedPoint::FromInt(2));
}

TEST(BattleRules, PortalAndTowerQueries) {
    ModesRun r(ModesOptions{});
    SimKit::Frame& f = r.frame;
    FixedPoint h0;
    FixedPoint h1;
    // On a frame without buildings the health comes back as zero and the portal lookup fails, so
    // callers can ask before the map is populated.
    BattleHelper::GetTeamPortalHealth(f, h0, h1);
    EXPECT_EQ(h0, FixedPoint::Zero);
    EntityHandle portal;
    EXPECT_FALSE(BattleHelper::TryGetPortal(f, 0, portal));
    EXPECT_EQ(BattleHelper::GetPortalHealthPercent(f, 0), FixedPoint::Zero);
    const EntityHandle p0 = r.AddBuilding(0, FixedPoint::FromInt(80), true);
    const EntityHandle p1 = r.AddBuilding(1, FixedPoint::FromInt(40), true);
    // The maximum is raised to 160 so that 80 is one half, raw 32768, in the percentage check
    // below; the percentage is a fraction of one, not of a hundred.
    f.GetPointer<Body>(p0)->MaxHealth = FixedPoint::FromInt(160);
    r.AddBuilding(0, FixedPoint::FromInt(5), false);
    r.AddBuilding(0, FixedPoint::FromRaw(1), false);
    r.AddBuilding(1, FixedPoint::Zero, false);
    r.AddBuilding(2, FixedPoint::FromInt(5), false);
    BattleHelper::GetTeamPortalHealth(f, h0, h1);
    EXPECT_EQ(h0, FixedPoint::FromInt(80));
    EXPECT_EQ(h1, FixedPoint::FromInt(40));
    EXPECT_EQ(BattleHelper::GetPortalHealthPercent(f, 0), FixedPoint::FromRaw(32768));
    // Starting from -1 shows that a count of zero was written by the call.
    int32_t t0 = -1;
    int32_t t1 = -1;
    // Team 0 has towers with 5 and with 1/65536 health, both standing. Team 1's tower has zero
    // health and is not counted, and the tower of team 2 goes to neither side.
    BattleHelper::GetTeamTowerCount(f, t0, t1);
    EXPECT_EQ(t0, 2) << "one raw unit of health still stands";
    EXPECT_EQ(t1, 0);
    ASSERT_TRUE(BattleHelper::TryGetOppositePortal(f, 0, portal));
    EXPECT_EQ(portal, p1);
    // For team 2 the opposite portal is that of team 0, so the lookup does not fail for an id
    // outside 0 and 1.
    ASSERT_TRUE(BattleHelper::TryGetOppositePortal(f, 2, portal));
    EXPECT_EQ(portal, p0);
}

TEST(BattleRules, EndlessDeckStatisticsCountDestroyedTowersOfTheMap) {
    ModesOptions o;
    o.battle.mode = BattleMode::EndlessDeck;
    o.battle.hand = HandSystemType::Endless;
    o.battle.countdown = 0;
    o.battle.length = 1;
    // Just team 0's tower list is resized, yet 3 is the total expected for both sides in the
    // statistics.
    o.map = [](MapSettings& m) { m._team0.Towers.resize(3); };
    ModesRun r(o);
    r.AddBuilding(0, FixedPoint::FromInt(100), true);
    r.AddBuilding(1, FixedPoint::FromInt(100), true);
    r.AddBuilding(0, FixedPoint::FromInt(10), false);
    r.AddBuilding(1, FixedPoint::FromInt(10), false);
    r.AddBuilding(1, FixedPoint::FromInt(10), false);
    r.Start();
    // The battle lasts one second, or 32 ticks; the limit of 100 keeps a battle that never ends
    // from hanging the test.
    for (int32_t i = 0; i < 100 && r.ended.empty(); ++i) r.Tick();
    ASSERT_EQ(r.ended.size(), 1u);
    EXPECT_EQ(r.ended[0].result.IdWinner, 1) << "more towers standing";
    EXPECT_EQ(r.ended[0].statistics.TowersDestroyedTeam0, StatisticsProgress(1, 3)) << "3 less player 1's 2 standing";
    // Team 1's count comes from the towers of team 0: 3 on the map less 1 standing gives 2.
    EXPECT_EQ(r.ended[0].statistics.TowersDestroyedTeam1, StatisticsProgress(2, 3));
    EXPECT_EQ(r.ended[0].statistics.Duration, 1);
}

TEST(BattleRules, PointInFlagIncludesTheRadius) {
    Flag flag;
    flag.Radius = FixedPoint::FromInt(5);
    // The centre is off the origin, so a check that forgot to subtract it would give other
    // answers.
    const SimKit::EntityTransform at{{FixedPoint::FromInt(1), FixedPoint::FromInt(1), FixedPoint::FromInt(1)}, {}};
    const auto p = [](int64_t x, int64_t y, int64_t z) {
        return SimKit::FixedVector3{FixedPoint::FromInt(x), FixedPoint::FromInt(y), FixedPoint::FromInt(z)};
    };
    EXPECT_TRUE(BattleHelper::IsPointInFlag(flag, at, p(4, 5, 1)));   // 3-4-5: on the radius
    // The offset is (3, 4, 1), whose square 26 is above 25.
    EXPECT_FALSE(BattleHelper::IsPointInFlag(flag, at, p(4, 5, 2)));  // the height counts too
    // One raw unit further along y than the point on the radius is already outside, so the
    // comparison must not round the distance back to 5.
    EXPECT_FALSE(BattleHelper::IsPointInFlag(flag, at, SimKit::FixedVector3{FixedPoint::FromInt(4), FixedPoint::FromRaw(5 * 65536 + 1), FixedPoint::FromInt(1)}));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
