// The battle modes' ends by points. Flags on the map, flag capture and the endless deck are in
// BattleFlagAndDeckModesTest.cpp.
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

// ---- point modes ----

TEST(BattleModes, WinPointsTimeOutComparesWholePoints) {
    struct Case {
        BattleMode mode;
        FixedPoint points0, points1;
        int32_t winner;
    };
    // Points are cut to whole numbers before they are compared. A lead of 0.5 is lost in 12.7
    // against 12.2, while a lead of only 0.1 wins in 13.0 against 12.9, because it crosses a whole
    // number.
    const Case cases[] = {
        {BattleMode::WinPoints, Tenths(127), Tenths(122), BattleResultInfo::Draw},  // both 12
        {BattleMode::WinPoints, Tenths(130), Tenths(129), 0},
        {BattleMode::AutoBattle, Tenths(50), Tenths(61), 1},
        {BattleMode::FlagPoints, Tenths(99), Tenths(95), BattleResultInfo::Draw},
    };
    for (const Case& c : cases) {
        auto run = Twice(Mode(c.mode), [&](ModesRun& r) {
            r.AddArmy(0, c.points0, Fp(100), 3);
            r.AddArmy(1, c.points1, Fp(100), 3);
            r.Start();
            TickUntilEnded(r, 400);
            // These ticks would expose a second end event, a timer that keeps running or a mode
            // system that is still switched on; the checks below cover all three.
            r.Ticks(3);  // nothing more after the end
        });
        ASSERT_EQ(run->ended.size(), 1u) << static_cast<int>(c.mode);
        EXPECT_EQ(run->Count(EventOnBattleEnded::ID), 1);
        const EventOnBattleEnded& e = run->ended[0];
        EXPECT_EQ(e.result.FinishType, BattleFinishType::Time);
        EXPECT_EQ(e.result.IdWinner, c.winner);
        // Exact equality is possible because 128 ticks of 2048 raw add up to 262144, which is
        // precisely 4 in fixed point, without rounding.
        EXPECT_EQ(run->C().BattleTimer, Fp(4)) << "ends on the tick the timer reaches the length";
        EXPECT_EQ(e.statistics.Duration, 4);
        EXPECT_EQ(e.statistics.PointsEarnedTeam0, StatisticsProgress(c.points0.FloorToInt(), 100));
        EXPECT_EQ(e.statistics.PointsEarnedTeam1, StatisticsProgress(c.points1.FloorToInt(), 100));
        EXPECT_EQ(run->C().State, BattleState::Ended);
        SystemId modeSystem{};
        ASSERT_TRUE(BattlePauseSystem::TryGetModeSystem(c.mode, modeSystem));
        EXPECT_FALSE(run->Enabled(modeSystem));
    }
}

// The first argument of the reward signal is the side opposite to the one that receives the
// points. Player 0 goes from 95 to 105, cut to 100, and player 1 from 90 to exactly 100. Both
// rewards must land before the same tick: with a tick between them, player 0 would already have
// reached the target alone.
TEST(BattleModes, TargetReachedByBothInOneTickIsADrawByPoints) {
    auto run = Twice(Mode(BattleMode::WinPoints, 60), [](ModesRun& r) {
        r.AddArmy(0, Fp(95), Fp(100), 3);
        r.AddArmy(1, Fp(90), Fp(100), 3);
        r.Start();
        r.Ticks(5);
        r.frame.Signals().Raise(&ISignalRewardWinPoints::RewardWinPoints, 1, Fp(10));  // to player 0, clamped at 100
        r.frame.Signals().Raise(&ISignalRewardWinPoints::RewardWinPoints, 0, Fp(10));  // to player 1
        r.Tick();
    });
    ASSERT_EQ(run->ended.size(), 1u);
    EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Points);
    EXPECT_EQ(run->ended[0].result.IdWinner, BattleResultInfo::Draw);
    EXPECT_EQ(run->ended[0].statistics.PointsEarnedTeam0, StatisticsProgress(100, 100));
}

// In this mode a wipe-out does not end the battle right away. It pauses while the survivor's
// points climb to the target, then resumes, and only then does the mode's own system declare the
// end. That is why this system stays enabled during the pause while the hand system is off.
TEST(BattleModes, WinPointsWipeOutFillsTheWinnersPointsThenEndsByExtermination) {
    std::vector<FixedPoint> pointsDuringPause;
    auto run = Twice(Mode(BattleMode::WinPoints, 60), [&](ModesRun& r) {
        const EntityHandle a0 = r.AddArmy(0, Fp(30), Fp(100), 2);
        const EntityHandle a1 = r.AddArmy(1, Fp(10), Fp(100), 0);
        r.Start();
        r.ArmyOf(a1).IsDefeated = true;
        r.ArmyOf(a1).IsDefeatedConfirm = true;
        r.Tick();
        EXPECT_TRUE(r.C().IsDeterminingWinnerForExtermination);
        EXPECT_TRUE(Globals(r.frame).IsPaused);
        EXPECT_FALSE(r.Enabled(SystemId::LimitedHandSystem));
        EXPECT_TRUE(r.Enabled(SystemId::WinPointsDeterminingWinnerSystem));
        EXPECT_TRUE(r.ended.empty());
        // The scenario is played twice into the same vector, so without this the values of both
        // plays would be joined.
        pointsDuringPause.clear();
        for (int32_t i = 0; i < 400 && r.ended.empty(); ++i) {
            // The value is stored before the tick, so the last entry is what the winner had going
            // into the ending tick. The list starts at 30.625, since the entering tick has already
            // added 0.625, and reaches 100 at index 111.
            pointsDuringPause.push_back(r.ArmyOf(a0).WinPoints);
            r.Tick();
        }
        EXPECT_EQ(r.ArmyOf(a1).WinPoints, Fp(10)) << "the loser's points stay";
    });
    ASSERT_EQ(run->ended.size(), 1u);
    EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Extermination);
    EXPECT_EQ(run->ended[0].result.IdWinner, 0);
    // 100 / 5 s at 1/32 s a tick: 0.625 a tick, so 70 points take 112 ticks (the first one ran in the
    // entering tick), then one tick to resume and one for the mode to end the battle.
    ASSERT_GE(pointsDuringPause.size(), 3u);
    EXPECT_EQ(pointsDuringPause[1] - pointsDuringPause[0], FixedPoint::FromRaw(40960)) << "20 points a second";
    EXPECT_EQ(pointsDuringPause.back(), Fp(100));
    EXPECT_FALSE(run->Enabled(SystemId::LimitedHandSystem)) << "the hand stays off";
    EXPECT_FALSE(run->Enabled(SystemId::WinPointsDeterminingWinnerSystem));
}

// Unlike WinPoints, this mode has no pause for filling up points: the tick that sees the defeat
// also ends the battle. Points don't matter either, as player 0 wins with 30 against 50.
TEST(BattleModes, FlagPointsWipeOutEndsAtOnce) {
    auto run = Twice(Mode(BattleMode::FlagPoints, 60), [](ModesRun& r) {
        r.AddArmy(0, Fp(30), Fp(100), 2);
        const EntityHandle a1 = r.AddArmy(1, Fp(50), Fp(100), 0);
        r.Start();
        r.ArmyOf(a1).IsDefeated = true;
        r.ArmyOf(a1).IsDefeatedConfirm = true;
        r.Tick();
    });
    ASSERT_EQ(run->ended.size(), 1u);
    EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Extermination);
    EXPECT_EQ(run->ended[0].result.IdWinner, 0);
    EXPECT_FALSE(run->C().IsDeterminingWinnerForExtermination);
}

// Thirty against fifty points does not break the tie when both armies are gone. Only IsDefeated is
// set here, without the confirmation, and the battle gets three ticks to finish.
TEST(BattleModes, BothWipedOutAlikeInWinPointsEndsAsADraw) {
    auto run = Twice(Mode(BattleMode::WinPoints, 60), [](ModesRun& r) {
        const EntityHandle a0 = r.AddArmy(0, Fp(30), Fp(100), 0);
        const EntityHandle a1 = r.AddArmy(1, Fp(50), Fp(100), 0);
        r.Start();
        r.ArmyOf(a0).IsDefeated = true;
        r.ArmyOf(a1).IsDefeated = true;
        r.Ticks(3);
    });
    ASSERT_EQ(run->ended.size(), 1u);
    EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Extermination);
    EXPECT_EQ(run->ended[0].result.IdWinner, BattleResultInfo::Draw);
    EXPECT_FALSE(run->C().IsDeterminingWinnerForExtermination) << "no winner to fill up, so no pause";
}

// A battle without one side's army cannot be decided by the modes' rules; it must still end, once
// its time is over, and say that it did not start correctly.
TEST(BattleModes, AMissingArmyEndsTheBattleWhenTimeRunsOutWithTheErrorFinish) {
    struct Case {
        BattleMode mode;
        // The side that is present is named as the winner, but the finish is still Error; with
        // neither side there, the result is NoWinner.
        int32_t team;  // the side that has its army; -1: neither
        int32_t winner;
    };
    for (const Case c : {Case{BattleMode::WinPoints, 0, 0}, Case{BattleMode::FlagPoints, 1, 1}, Case{BattleMode::FlagCapture, 0, 0},
                         Case{BattleMode::WinPoints, -1, BattleResultInfo::NoWinner}}) {
        // Mode and team are folded into one number for the failure message. As the team lies
        // between -1 and 1, steps of ten keep all the cases apart.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.team);
        bool runningBeforeTheEnd = false;
        auto run = Twice(Mode(c.mode, 1), [&](ModesRun& r) {
            if (c.team >= 0) r.AddArmy(c.team, Fp(30), Fp(100), 2);
            r.Start();
            r.Ticks(16);  // half the length
            // This is taken halfway through the 32 ticks of a 1 s battle and checked after the
            // run, so an end that came too early is not hidden by the correct final result.
            runningBeforeTheEnd = r.ended.empty() && r.C().State == BattleState::Running;
            // Together with the 16 above this makes 64 ticks, twice the battle's length, so the
            // timeout is certainly passed.
            r.Ticks(48);
        });
        EXPECT_TRUE(runningBeforeTheEnd) << "the army may still come while there is time";
        ASSERT_EQ(run->ended.size(), 1u);
        EXPECT_EQ(run->ended[0].result.FinishType, BattleFinishType::Error);
        EXPECT_EQ(run->ended[0].result.IdWinner, c.winner);
        EXPECT_TRUE(run->ended[0].result.BattleNotStartedCorrectly);
        EXPECT_EQ(run->C().State, BattleState::Ended);
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
