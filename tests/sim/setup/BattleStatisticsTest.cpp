/*
 * Checks flag ownership by table and then the statistics reported at the end of a battle, in three
 * modes. PlayTo fills a frame with armies, squads, flags and portals, starts the battle, lets it
 * run for 64 ticks and raises the end; the statistics are then read from the run's ended list. The
 * same map objects are used in each mode, so differences between the tests come from the mode and
 * the finish type.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "BattleFixture.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/signals/ISignalOnBattleEnded.h"
#include "sim/schema/frame/signals/ISignalOnClientReady.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FrameBool;

Flag MakeFlag(int32_t owner, int32_t invader, FixedPoint progress, bool struggle) {
    Flag f;
    f.IdOwner = owner;
    f.IdInvader = invader;
    f.Progress = progress;
    f.IsStruggle = struggle;
    return f;
}

TEST(BattleHelper, FlagOwnership) {
    const FixedPoint nine = FixedPoint::FromRaw(58982);  // 0.9
    struct Case {
        Flag flag;
        bool ignoreInvader;
        bool owned;  // by player 0 against player 1
    };
    // Without ignoreInvader a flag counts when its progress is full, it is not contested and the
    // opponent is not inside; the owner standing inside does no harm. With ignoreInvader all three
    // conditions are waived and the owner id alone decides.
    const Case cases[] = {
        {MakeFlag(0, -1, FixedPoint::One, false), false, true},
        {MakeFlag(0, -1, nine, false), false, false},  // capture not complete
        {MakeFlag(0, -1, nine, false), true, true},
        {MakeFlag(0, 1, FixedPoint::One, false), false, false},  // the opponent is inside
        {MakeFlag(0, 0, FixedPoint::One, false), false, true},
        {MakeFlag(0, -1, FixedPoint::One, true), false, false},  // contested
        {MakeFlag(0, 1, nine, true), true, true},
        {MakeFlag(1, -1, FixedPoint::One, false), true, false},
        {MakeFlag(-1, -1, FixedPoint::Zero, false), true, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(BattleHelper::IsFlagHasOwner(cases[i].flag, 0, 1, cases[i].ignoreInvader), cases[i].owned) << "case " << i;
    }
}

// The slots stand for cards still in the army, and startCards is the total they are measured
// against. The list is filled and its pointer stored in the army before the component is added.
EntityHandle AddArmy(SimKit::Frame& f, int32_t team, FixedPoint winPoints, int32_t slots, int32_t startCards) {
    const EntityHandle e = f.Create();
    Army army;
    army.WinPoints = winPoints;
    army.StartAmountCards = startCards;
    army.TargetWinPoints = FixedPoint::FromInt(10);  // the battle settings' target
    SimKit::FrameList<ArmySlot> list = f.AllocateList<ArmySlot>(8);
    for (int32_t i = 0; i < slots; ++i) list.Add(ArmySlot{});
    army.SlotsPtr = list.Ptr();
    f.Add(e, army);
    f.Add(e, Team{team, 0, FrameBool(false)});
    return e;
}

void AddFlag(SimKit::Frame& f, const Flag& flag) { f.Add(f.Create(), flag); }

// A portal is destroyed when its health is zero or less, so the health passed in decides which
// side gets the credit.
void AddPortal(SimKit::Frame& f, int32_t team, FixedPoint health) {
    const EntityHandle e = f.Create();
    f.Add(e, Portal{});
    f.Add(e, Team{team, 0, FrameBool(false)});
    Body body;
    body.CurrentHealth = health;
    f.Add(e, body);
}

// Both ready, the battle started, the map objects placed, then the end.
// The map objects stand before the start, as the battle's set-up places them.
void PlayTo(BattleRun& r, BattleFinishType finish, int32_t winner) {
    SimKit::Frame& f = r.frame;
    // Army 1 is created before army 0, so code that went by creation order instead of the team id
    // would swap the two sides.
    AddArmy(f, 1, FixedPoint::FromRaw(3 * 65536 + 65535), 2, 8);  // 3.99...: rounded down
    // 7.5 points, reported as 7 of 10.
    AddArmy(f, 0, FixedPoint::FromRaw(7 * 65536 + 32768), 5, 8);
    // Team 0 ends with 5 slots and 2 squads, 7 of 8 cards; team 1 with 2 slots and 1 squad, 3 of
    // 8. The squad of team 2 is added to neither.
    for (int32_t team : {0, 0, 1, 2}) {  // squads still on the map count as cards left
        const EntityHandle squad = f.Create();
        Squad alive;  // a squad without units would be taken off the map
        SimKit::FrameList<EntityHandle> units = f.AllocateList<EntityHandle>(1);
        units.Add(f.Create());
        alive.Units(units.Ptr());
        f.Add(squad, alive);
        f.Add(squad, Team{team, 0, FrameBool(false)});
    }
    AddFlag(f, MakeFlag(0, 1, FixedPoint::FromRaw(58982), true));  // counts: the invader is ignored
    // With the neutral flag below there are three flags in all, so each side is expected to hold 1
    // of 3.
    AddFlag(f, MakeFlag(1, -1, FixedPoint::One, false));
    AddFlag(f, MakeFlag(-1, -1, FixedPoint::Zero, false));
    AddPortal(f, 0, FixedPoint::Zero);
    AddPortal(f, 1, FixedPoint::FromInt(50));
    // Health just below zero still counts as destroyed, and a portal of team 2 is credited to
    // player 0.
    AddPortal(f, 2, FixedPoint::FromRaw(-1));
    r.frame.Signals().Raise(&ISignalOnClientReady::OnClientReady, 0);
    r.frame.Signals().Raise(&ISignalOnClientReady::OnClientReady, 1);
    // Both players must be ready before the battle leaves Waiting; the limit stops the loop if it
    // never does.
    for (int32_t i = 0; i < 200 && r.C().State == BattleState::Waiting; ++i) r.Tick();
    // 64 ticks at 32 a second are the 2 seconds expected as the duration.
    r.Ticks(64);
    // The signal is raised between ticks, so one more tick is run before the results are read.
    r.frame.Signals().Raise(&ISignalOnBattleEnded::OnBattleEnded, BattleResultInfo{finish, winner, FrameBool(false)});
    r.Tick();
}

TEST(BattleStatistics, WinPointsBattleCountsFlagsAndPoints) {
    BattleOptions o;
    o.mode = BattleMode::WinPoints;
    auto run = Twice(o, [](BattleRun& r) { PlayTo(r, BattleFinishType::Points, 0); });
    ASSERT_EQ(run->ended.size(), 1u);
    const BattleStatisticsInfo& s = run->ended[0].statistics;
    EXPECT_EQ(s.BattleMode, BattleMode::WinPoints);
    EXPECT_EQ(s.Duration, 2) << "64 ticks of battle timer, whole seconds";
    EXPECT_EQ(s.FlagsCapturedTeam0, StatisticsProgress(1, 3));
    EXPECT_EQ(s.FlagsCapturedTeam1, StatisticsProgress(1, 3));
    EXPECT_EQ(s.PointsEarnedTeam0, StatisticsProgress(7, 10));
    EXPECT_EQ(s.PointsEarnedTeam1, StatisticsProgress(3, 10));
    EXPECT_EQ(s.PortalsDestroyedTeam0 + s.PortalsDestroyedTeam1, 0) << "not an endless-deck battle";
    EXPECT_EQ(s.CardsLeftTeam0, StatisticsProgress(7, 8));
    EXPECT_EQ(s.CardsLeftTeam1, StatisticsProgress(3, 8));
}

TEST(BattleStatistics, EndlessDeckBattleCountsDestroyedPortals) {
    BattleOptions o;
    o.mode = BattleMode::EndlessDeck;
    o.hand = HandSystemType::Endless;
    auto run = Twice(o, [](BattleRun& r) {
        // This has to come before PlayTo, which runs the first ticks.
        SystemDisable(r.frame, SystemId::BattleObjectsSpawnSystem);  // the portals placed here stand alone
        PlayTo(r, BattleFinishType::Portal, 1);
    });
    ASSERT_EQ(run->ended.size(), 1u);
    const BattleStatisticsInfo& s = run->ended[0].statistics;
    EXPECT_EQ(s.PortalsDestroyedTeam1, 1) << "team 0's portal counts for player 1";
    EXPECT_EQ(s.PortalsDestroyedTeam0, 1) << "any other team's for player 0";
    // Three flags stand on the map, yet even the total is zero: flags and points are left out of
    // the statistics in this mode.
    EXPECT_EQ(s.FlagsCapturedTeam0, StatisticsProgress(0, 0));
    EXPECT_EQ(s.PointsEarnedTeam0, StatisticsProgress(0, 0));
}

TEST(BattleStatistics, TimeOutReportsTheBattleLength) {
    BattleOptions o;
    o.mode = BattleMode::FlagCapture;
    auto run = Twice(o, [](BattleRun& r) { PlayTo(r, BattleFinishType::Time, 2); });
    ASSERT_EQ(run->ended.size(), 1u);
    const BattleStatisticsInfo& s = run->ended[0].statistics;
    // The timer would give 2, as in the win points battle with the same 64 ticks, so 4 shows that
    // a finish by Time takes its duration from the settings.
    EXPECT_EQ(s.Duration, 4) << "the battle length, not the timer";
    EXPECT_EQ(s.FlagsCapturedTeam0, StatisticsProgress(1, 3));
    EXPECT_EQ(s.PointsEarnedTeam0, StatisticsProgress(0, 0)) << "flag capture has no points";
}

}  // namespace
}  // namespace Halvrek::Systems::Test
