// The battle modes with flags on the map, flag capture and the endless deck.
#include <gtest/gtest.h>

#include <cstdint>

#include "ModesFixture.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/battle/BattlePauseSystem.h"
#include "sim/schema/frame/events/EventOnSpawnHolderZonesChanged.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "sim/schema/frame/signals/ISignalOnSpawnHolderDestroyed.h"
#include "sim/schema/frame/signals/ISignalRewardWinPoints.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

// ---- flags on the map ----

MapSettings::PointWithRotation Point(int64_t x, int64_t z, int64_t yaw = 0) {
    // The point lies on the ground plane: x and z are set and the height stays 0. The single angle
    // goes into the middle component of the rotation, the turn about the vertical axis, so
    // Point(-10, 0, 90) matches Euler(0, 90, 0) below.
    MapSettings::PointWithRotation p;
    p._position = {Fp(x), FixedPoint::Zero, Fp(z)};
    p._rotation = {FixedPoint::Zero, Fp(yaw), FixedPoint::Zero};
    return p;
}

TEST(BattleModes, FlagModesPlaceTheMapsFlagsAtTheStart) {
    ModesOptions o = Mode(BattleMode::FlagCapture, 60);
    o.map = [](MapSettings& m) {
        m.Flags = {{FlagPositionType::Near, Point(-10, 0, 90)}, {FlagPositionType::Far, Point(10, 5)}};
    };
    o.battleSettings = [](BattleSettings& s) {
        s.Container.Flag.Radius = Fp(3);
        s.Container.Flag.CaptureVelocity = Tenths(5);
        s.Container.Flag.CoolingVelocity = Tenths(2);
    };
    auto run = Twice(o, [](ModesRun& r) { r.Start(); });
    EXPECT_EQ(run->rec->flagsSpawned, 1);
    // The checks below address the flags by index, so they depend on the filter visiting entities
    // in the order the map lists them: the Near flag first, then the Far one.
    std::vector<EntityHandle> flags;
    for (auto& f : run->frame.Filter<Flag, SimKit::EntityTransform>()) flags.push_back(f.Entity);
    ASSERT_EQ(flags.size(), 2u) << "in the map's order";
    const Flag first = run->frame.Get<Flag>(flags[0]);
    EXPECT_EQ(first.Type, FlagPositionType::Near);
    // Player ids start at 0, so -1 stands for nobody. A fresh flag has no owner, no invader and no
    // side whose progress is running.
    EXPECT_EQ(first.IdOwner, -1);
    EXPECT_EQ(first.IdInvader, -1);
    EXPECT_EQ(first.IdOwnerProgress, -1);
    EXPECT_EQ(first.Radius, Fp(3));
    EXPECT_EQ(first.CaptureVelocity, Tenths(5));
    EXPECT_EQ(first.CoolingVelocity, Tenths(2));
    EXPECT_EQ(run->frame.Get<SimKit::EntityTransform>(flags[0]).Position, Point(-10, 0)._position);
    EXPECT_EQ(run->frame.Get<SimKit::EntityTransform>(flags[0]).Rotation, SimKit::FixedQuaternion::Euler(FixedPoint::Zero, Fp(90), FixedPoint::Zero));
    EXPECT_EQ(run->frame.Get<Flag>(flags[1]).Type, FlagPositionType::Far);
}

// The squad at (11, 1) is about 1.4 from the flag at (10, 0), inside the radius of 3, so player 0
// captures it unopposed. Both velocities are 1 a second, which makes each tick worth 2048 raw, and
// the battle of 4 s lasts 128 ticks.
TEST(BattleModes, CapturedFlagEarnsTheFlagPointsBattle) {
    ModesOptions o = Mode(BattleMode::FlagPoints, 4);
    o.map = [](MapSettings& m) { m.Flags = {{FlagPositionType::Mid, Point(10, 0)}}; };
    o.battleSettings = [](BattleSettings& s) {
        s.Container.Flag.Radius = Fp(3);
        s.Container.Flag.CaptureVelocity = Fp(1);
        s.Container.WinPoints.FlagWinPointsVelocity = Fp(1);
    };
    auto run = Twice(o, [](ModesRun& r) {
        r.AddArmy(0, FixedPoint::Zero, Fp(100), 2);
        r.AddArmy(1, FixedPoint::Zero, Fp(100), 2);
        r.Start();
        // The squad joins only once the battle is running. Both armies start with 0 points, so
        // whatever player 0 holds at the end was paid by the flag.
        r.AddSquad(0, 501, {SimKit::FixedVector3{Fp(11), FixedPoint::Zero, Fp(1)}});
        TickUntilEnded(r, 400);
    });
    ASSERT_EQ(run->ended.size(), 1u);
    EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Time);
    EXPECT_EQ(run->ended[0].result.IdWinner, 0);
    EXPECT_EQ(run->rec->captured, std::vector<int32_t>{0});
    // Owned on the 32nd tick (1 a second), then paid 1/32 a tick through the 128th: 97 payments.
    BattleArmiesProbe armies(run->frame);
    // The capturing tick already pays, hence 128 - 32 + 1 = 97 payments. In raw units that is
    // 198656, or 3.03125 points, and the statistics below report the whole part, 3 of 100.
    EXPECT_EQ(armies.points0, FixedPoint::FromRaw(97 * 2048));
    EXPECT_EQ(run->ended[0].statistics.PointsEarnedTeam0, StatisticsProgress(3, 100));
    EXPECT_EQ(run->ended[0].statistics.FlagsCapturedTeam0, StatisticsProgress(1, 1));
    EXPECT_EQ(run->ended[0].statistics.FlagsCapturedTeam1, StatisticsProgress(0, 1));
}

// ---- flag capture ----

Flag HeldFlag(int32_t owner, FixedPoint progress, bool struggle, int32_t invader) {
    // Owner and progress owner get the same player, so the progress always belongs to the side
    // that holds the flag. Fields not set here keep the defaults of Flag, and no capture has to be
    // played to reach the state.
    Flag f;
    f.IdOwner = owner;
    f.IdOwnerProgress = owner;
    f.Progress = progress;
    f.IsStruggle = struggle;
    f.IdInvader = invader;
    return f;
}

// Before time, a win needs both flags at full progress for one player, with no struggle and no
// invader; each of the three middle cases breaks one of these conditions. When time runs out only
// ownership counts, so the contested flag goes to player 0 after all, and one flag each gives a
// draw.
TEST(BattleModes, FlagCaptureCountsFullyHeldFlagsBeforeTimeAndOwnedFlagsAtTime) {
    struct Case {
        Flag second;  // the first flag is always fully held by player 0
        int32_t length;
        BattleFinishType finish;
        int32_t winner;
        // Where this is -1, finish and winner are only fillers: the loop below checks that nothing
        // ended and moves on before comparing them.
        int32_t endTick;  // running ticks until the end; -1: no end within 20 ticks
    };
    const Case cases[] = {
        {HeldFlag(0, FixedPoint::One, false, -1), 60, BattleFinishType::Flags, 0, 1},
        {HeldFlag(0, FixedPoint::One, true, -1), 60, BattleFinishType::Error, -1, -1},      // contested
        {HeldFlag(0, Tenths(9), false, -1), 60, BattleFinishType::Error, -1, -1},           // not yet full
        {HeldFlag(0, FixedPoint::One, false, 1), 60, BattleFinishType::Error, -1, -1},      // opponent inside
        {HeldFlag(0, FixedPoint::One, true, -1), 1, BattleFinishType::Time, 0, 33},         // at time it counts
        {HeldFlag(1, FixedPoint::One, false, -1), 1, BattleFinishType::Time, BattleResultInfo::Draw, 33},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        int32_t ticks = 0;
        auto run = Twice(Mode(BattleMode::FlagCapture, c.length), [&](ModesRun& r) {
            // Both sides need an army even though only flags are decisive here. With one missing,
            // a timeout would finish as Error, as the missing army test in BattleModesTest.cpp
            // shows.
            r.AddArmy(0, Fp(0), Fp(100), 2);
            r.AddArmy(1, Fp(0), Fp(100), 2);
            r.frame.Add(r.frame.Create(), HeldFlag(0, FixedPoint::One, false, -1));
            r.frame.Add(r.frame.Create(), c.second);
            r.Start();
            // Twice plays this lambda two times, so the counter has to be reset inside it. With a
            // length of 1 s, this first tick plus 32 more give the expected 33.
            ticks = 1;  // the starting tick ran the mode once
            // The cap of 40 leaves room for the cases that end on tick 33, yet is far below the
            // 1920 ticks of a 60 s battle. A case that should not end therefore stops here without
            // ever reaching its timeout.
            while (ticks < 40 && r.ended.empty()) {
                r.Tick();
                ++ticks;
            }
        });
        if (c.endTick < 0) {
            EXPECT_TRUE(run->ended.empty()) << "case " << i;
            continue;
        }
        ASSERT_EQ(run->ended.size(), 1u) << "case " << i;
        EXPECT_EQ(run->ended[0].result.FinishType, c.finish) << "case " << i;
        EXPECT_EQ(run->ended[0].result.IdWinner, c.winner) << "case " << i;
        EXPECT_EQ(ticks, c.endTick) << "case " << i;
    }
}

// With no flags, "every flag is held by one player" would be true of an empty set and could end
// the battle on the first tick. The five quiet ticks show that it does not, and the wipe-out
// afterwards shows that the mode is still running and able to finish.
TEST(BattleModes, FlagCaptureWithoutFlagsIsNotWonByHoldingThemAll) {
    auto run = Twice(Mode(BattleMode::FlagCapture, 60), [](ModesRun& r) {
        r.AddArmy(0, Fp(0), Fp(100), 2);
        const EntityHandle a1 = r.AddArmy(1, Fp(0), Fp(100), 0);
        r.Start();
        r.Ticks(5);
        EXPECT_TRUE(r.ended.empty());
        // The defeat is written straight into the army instead of being fought out. With both
        // fields set, the single tick that follows is enough to decide the battle.
        r.ArmyOf(a1).IsDefeated = true;
        r.ArmyOf(a1).IsDefeatedConfirm = true;
        r.Tick();
    });
    ASSERT_EQ(run->ended.size(), 1u);
    EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Extermination);
    EXPECT_EQ(run->ended[0].result.IdWinner, 0);
}

// ---- endless deck ----

TEST(BattleModes, EndlessDeckPortalsBeforeTime) {
    struct Case {
        int64_t health0, health1;
        // Here -1 means that the battle must go on. The check below tells this apart from a
        // finished battle by the sign alone, so Draw has to be non-negative for the first case to
        // be tested as an end.
        int32_t winner;
    };
    // A portal is down at 0 or below: with 5 against -3 player 0 wins just as if the other stood
    // at exactly 0. Two portals down in the same tick make a draw, and no side wins for being
    // first in the list.
    const Case cases[] = {{0, 0, BattleResultInfo::Draw}, {0, 5, 1}, {5, -3, 0}, {5, 5, -1}};
    for (const Case& c : cases) {
        auto run = Twice(Mode(BattleMode::EndlessDeck, 60), [&](ModesRun& r) {
            r.AddBuilding(0, Fp(100), true);
            r.AddBuilding(1, Fp(100), true);
            r.Start();
            r.Ticks(3);
            // There must be exactly two portals, because the array has two slots and both are
            // dereferenced. The first one visited is taken to be player 0's, which was created
            // first. The pointers lead into the frame's component storage and are used up before
            // the next tick.
            SimKit::FixedPoint* h[2] = {};
            int32_t k = 0;
            for (auto& f : r.frame.Filter<Portal, Body>()) h[k++] = &f.Get<Body>()->CurrentHealth;
            *h[0] = Fp(c.health0);
            *h[1] = Fp(c.health1);
            r.Ticks(2);
        });
        if (c.winner < 0) {
            EXPECT_TRUE(run->ended.empty());
            continue;
        }
        ASSERT_EQ(run->ended.size(), 1u);
        EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Portal);
        EXPECT_EQ(run->ended[0].result.IdWinner, c.winner);
    }
}

TEST(BattleModes, EndlessDeckTimeOutWithTowersCountsTowers) {
    struct Case {
        int32_t towers0, towers1;
        int32_t winner;
    };
    // One standing tower on either side is enough for the count to decide, as 0 against 1 shows.
    // The portals hold 100 and 900 health throughout, yet equal towers still draw and player 0
    // still wins with 2 against 1.
    const Case cases[] = {{1, 1, BattleResultInfo::Draw}, {2, 1, 0}, {0, 1, 1}};
    for (const Case& c : cases) {
        auto run = Twice(Mode(BattleMode::EndlessDeck, 1), [&](ModesRun& r) {
            r.AddBuilding(0, Fp(100), true);
            r.AddBuilding(1, Fp(900), true);
            for (int32_t i = 0; i < c.towers0; ++i) r.AddBuilding(0, Fp(10), false);
            for (int32_t i = 0; i < c.towers1; ++i) r.AddBuilding(1, Fp(10), false);
            // If this tower were counted, the case 1 against 1 would become 1 against 2 and player
            // 1 would win instead of drawing, while 2 against 1 would turn into a draw.
            r.AddBuilding(1, Fp(0), false);  // a destroyed tower does not count
            r.Start();
            TickUntilEnded(r, 100);
        });
        ASSERT_EQ(run->ended.size(), 1u);
        EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Time);
        EXPECT_EQ(run->ended[0].result.IdWinner, c.winner) << "whatever the portal healths";
    }
}

// Without towers the timeout does not end the battle at once: both portals lose health at the same
// rate until the weaker one is down. The finish is still reported as Time, not Portal.
TEST(BattleModes, EndlessDeckTimeOutWithoutTowersDrainsBothPortalsUntilOneIsDown) {
    ModesOptions o = Mode(BattleMode::EndlessDeck, 1);
    o.battleSettings = [](BattleSettings& s) { s.Container.EndlessDeck.SetData({96.0f}, {50.0f}); };
    // The handles are declared outside because the checks after the run need them. Each play
    // assigns them again, and they fit the returned battle because both plays create the same
    // entities in the same order.
    EntityHandle p0;
    EntityHandle p1;
    auto run = Twice(o, [&](ModesRun& r) {
        p0 = r.AddBuilding(0, Fp(500), true);
        p1 = r.AddBuilding(1, Fp(300), true);
        r.Start();
        // The limit must cover the second of normal play and the drain after it, about 32 + 300
        // ticks.
        TickUntilEnded(r, 400);
    });
    ASSERT_EQ(run->ended.size(), 1u);
    EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Time);
    EXPECT_EQ(run->ended[0].result.IdWinner, 0);
    EXPECT_EQ(run->frame.Get<Body>(p1).CurrentHealth, Fp(0)) << "the weaker portal reaches exactly 0";
    EXPECT_EQ(run->frame.Get<Body>(p0).CurrentHealth, Fp(200)) << "the stronger keeps the difference";
    // 96 health in 3 s at grade 8: 1 a tick, 300 ticks, each damaging both portals.
    EXPECT_EQ(run->Count(EventTroopTakeDamage::ID), 600);
    EXPECT_FALSE(run->Enabled(SystemId::EndlessHandSystem));
    EXPECT_FALSE(run->Enabled(SystemId::EndlessDeckDeterminingWinnerSystem));
}

// No health curve is set here, so there is no gradual rate to follow. The first drain takes the
// weaker portal's whole 300 from both sides, which gives one damage event per portal and leaves
// player 1 with the other 200.
TEST(BattleModes, EndlessDeckDrainWithoutPortalHealthSettingsStillEnds) {
    auto run = Twice(Mode(BattleMode::EndlessDeck, 1), [](ModesRun& r) {
        r.AddBuilding(0, Fp(300), true);
        r.AddBuilding(1, Fp(500), true);
        r.Start();
        TickUntilEnded(r, 100);
    });
    ASSERT_EQ(run->ended.size(), 1u);
    EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Time);
    EXPECT_EQ(run->ended[0].result.IdWinner, 1);
    EXPECT_EQ(run->Count(EventTroopTakeDamage::ID), 2) << "one drain of the whole weaker health";
}

TEST(BattleModes, DestroyedTowerWidensTheOpposingPortalsZoneOfItsLane) {
    ModesOptions o = Mode(BattleMode::EndlessDeck, 60);
    // The map settings list a zone's Z range before its X range, while BuildingZone takes X first.
    // The ranges are named by axis so that the two orders can't be confused in the expected
    // values.
    const SimKit::FixedVector2 baseX{Fp(0), Fp(10)}, baseZ{Fp(0), Fp(5)}, maxZ{Fp(0), Fp(20)}, maxX{Fp(-5), Fp(15)};
    o.map = [&](MapSettings& m) {
        m._team1.Portal.Zones = {{LaneType::Left, {baseZ, baseX}, {baseZ, baseX}},
                                 {LaneType::Right, {baseZ, baseX}, {maxZ, maxX}},
                                 {LaneType::Right, {baseZ, baseX}, {baseZ, baseX}}};
    };
    auto run = Twice(o, [&](ModesRun& r) {
        r.AddBuilding(0, Fp(100), true);
        const EntityHandle portal1 = r.AddBuilding(1, Fp(100), true);
        const EntityHandle tower0 = r.AddBuilding(0, Fp(0), false);
        SpawnHolder holder;
        holder.Lane = LaneType::Right;
        r.frame.Add(tower0, holder);
        SpawnHolder portalHolder;
        portalHolder.Lane = LaneType::None;
        // The list lives in the frame and has room for 8 zones, of which 3 are used. The component
        // stores only its pointer, so every reader has to resolve it through the frame, as the
        // checks below do.
        auto zones = r.frame.AllocateList<BuildingZone>(8);
        zones.Add(BuildingZone{LaneType::Left, baseX, baseZ});
        zones.Add(BuildingZone{LaneType::Right, baseX, baseZ});
        zones.Add(BuildingZone{LaneType::Right, baseX, baseZ});
        portalHolder.ZonesPtr = zones.Ptr();
        r.frame.Add(portal1, portalHolder);
        r.Start();
        // The signal is raised by hand, so only the reaction to a destroyed holder is tested.
        // Player 0's tower has the lane Right, so the Right zone of player 1's portal grows and
        // the Left one keeps its size.
        r.frame.Signals().Raise(&ISignalOnSpawnHolderDestroyed::OnSpawnHolderDestroyed, tower0);
        r.frame.Signals().Raise(&ISignalOnSpawnHolderDestroyed::OnSpawnHolderDestroyed, portal1);  // lane None: nothing
        // A tick moves raised events into the run's lists, so the count of zone changes below
        // needs this one.
        r.Tick();
    });
    EntityHandle portal1;
    // The handle inside the lambda is local to it, so the portal is looked up again in the
    // returned battle.
    ASSERT_TRUE(BattleHelper::TryGetPortal(run->frame, 1, portal1));
    auto zones = run->frame.ResolveList(run->frame.Get<SpawnHolder>(portal1).ZonesPtr);
    ASSERT_EQ(zones.Count(), 3);
    EXPECT_EQ(zones.Get(0), (BuildingZone{LaneType::Left, baseX, baseZ}));
    EXPECT_EQ(zones.Get(1), (BuildingZone{LaneType::Right, maxX, maxZ})) << "the first zone of the lane, to the map's maximum";
    EXPECT_EQ(zones.Get(2), (BuildingZone{LaneType::Right, baseX, baseZ})) << "only the first matching zone";
    EXPECT_EQ(run->Count(EventOnSpawnHolderZonesChanged::ID), 1);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
