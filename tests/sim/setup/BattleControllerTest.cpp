/*
 * Follows a battle through its states, from waiting for the clients over running to ended, along
 * with modes, speed, pause, player states and the final statistics. Small wrappers raise the
 * signals between ticks, a BattleRun is advanced by verified or predicted ticks, and the
 * controller, the globals and the enabled systems are read back. All tests but the army lookup use
 * Twice, which takes options and a scenario and returns a finished run for the last checks. The
 * expected tick numbers are exact, so a change in when a state or timer moves on can break several
 * tests at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BattleFixture.h"
#include "sim/schema/components/Tutorial.h"
#include "sim/rules/battle/BattlePauseSystem.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Team.h"
#include "sim/rules/battle/FrameHelper.h"
#include "sim/rules/battle/Time.h"
#include "sim/schema/frame/events/EventOnAllClientsReady.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/signals/ISignalOnBattleEnded.h"
#include "sim/schema/frame/signals/ISignalOnClientReady.h"
#include "sim/schema/frame/signals/ISignalOnPlayerDataSet.h"
#include "sim/schema/frame/signals/ISignalPauseBattle.h"
#include "sim/schema/frame/signals/ISignalResumeBattle.h"
#include "sim/schema/frame/signals/ISignalSetBattleSpeed.h"
#include "sim/schema/frame/signals/ISignalStartBattle.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::FixedPoint;

constexpr int32_t Ended = EventOnBattleEnded::ID;
constexpr int32_t Started = EventOnBattleStarted::ID;
constexpr int32_t AllReady = EventOnAllClientsReady::ID;

// What the command system and the mode systems would raise, raised by the test between ticks.
void Ready(BattleRun& run, int32_t player) { run.frame.Signals().Raise(&ISignalOnClientReady::OnClientReady, player); }
void DataSet(BattleRun& run, int32_t player) { run.frame.Signals().Raise(&ISignalOnPlayerDataSet::OnPlayerDataSet, player); }
void Speed(BattleRun& run, BattleSpeed s) { run.frame.Signals().Raise(&ISignalSetBattleSpeed::SetBattleSpeed, s); }
void Pause(BattleRun& run) { run.frame.Signals().Raise(&ISignalPauseBattle::PauseBattle); }
void Resume(BattleRun& run) { run.frame.Signals().Raise(&ISignalResumeBattle::ResumeBattle); }
// The false in the result says that the battle did start correctly, unlike the error result of a
// ready time-out.
void End(BattleRun& run, BattleFinishType type, int32_t winner) {
    run.frame.Signals().Raise(&ISignalOnBattleEnded::OnBattleEnded, BattleResultInfo{type, winner, SimKit::FrameBool(false)});
}

// Every player's data and ready before tick 1, then ticks until the battle leaves Waiting.
void StartBattle(BattleRun& run) {
    for (int32_t p = 0; p < run.frame.PlayerCount(); ++p) {
        DataSet(run, p);
        Ready(run, p);
    }
    // Stops on the very tick that starts the battle, when the battle timer is still zero; later
    // tests count from there. The limit of 1000 ticks keeps a battle that never starts from
    // looping forever.
    for (int32_t i = 0; i < 1000 && run.C().State == BattleState::Waiting; ++i) run.Tick();
}

// The countdown is in seconds. Tests that pass {} instead rely on the same usual values, two
// players and 3 s.
BattleOptions With(int32_t players, int32_t countdown = 3) {
    BattleOptions o;
    o.players = players;
    o.countdown = countdown;
    return o;
}

// ---- waiting for the clients ----

TEST(BattleController, NobodyReadyEndsWithTheErrorResultAfterTenSeconds) {
    auto run = Twice({}, [](BattleRun& r) {
        r.Ticks(100, false);  // predicted frames never count the ready time-out down
        EXPECT_EQ(r.C().MaxWaitingTimerAllArmies, FixedPoint::FromInt(10));
        EXPECT_EQ(r.C().Time, Ticks(100)) << "the clock runs on predicted frames too";
        // 10 s are 320 ticks, so 319 leave exactly one tick on the time-out and the battle still
        // waits.
        r.Ticks(319);
        EXPECT_EQ(r.C().State, BattleState::Waiting);
        EXPECT_EQ(r.C().MaxWaitingTimerAllArmies, Ticks(1));
        r.Tick();  // the 320th verified tick: 10 s
        EXPECT_EQ(r.C().State, BattleState::Ended);
        // Ticks after the end must not raise a second end event; the size of ended is checked
        // below.
        r.Ticks(50);
    });
    const BattleResultInfo& result = run->C().BattleResultInfo;
    EXPECT_EQ(result.FinishType, BattleFinishType::Error);
    // -1 means that nobody won, which is not the same as a draw: that has a value of its own, 2.
    EXPECT_EQ(result.IdWinner, -1);
    EXPECT_TRUE(result.BattleNotStartedCorrectly);
    ASSERT_EQ(run->ended.size(), 1u);
    // Tick numbers run on over both kinds of ticks: 100 predicted and 320 verified make 420.
    EXPECT_EQ(run->TickOf(Ended), 420);
    EXPECT_EQ(run->ended[0].result, result);
    EXPECT_EQ(run->ended[0].statistics.Duration, 0) << "a battle that never ran lasted 0 s";
    // The default options play WinPoints, yet a battle that never started reports FlagCapture: the
    // mode of the settings takes hold only at the start.
    EXPECT_EQ(run->ended[0].statistics.BattleMode, BattleMode::FlagCapture);
    EXPECT_EQ(run->ended[0].statistics.MapCode.ToString(), "valley");
    EXPECT_EQ(run->Count(Started) + run->Count(AllReady), 0);
    EXPECT_TRUE(run->G().IsPaused);
    EXPECT_FALSE(run->Enabled(SystemId::BattleControllerSystem));
    EXPECT_FALSE(run->Enabled(SystemId::TimeSystem));
}

TEST(BattleController, OnlyThePlayersOfTheSessionMustBeReady) {
    auto run = Twice({}, [](BattleRun& r) {
        Ready(r, 0);
        Ready(r, 7);  // outside the four slots: ignored
        Ready(r, -1);
        // One ready player of two is not enough, however many ticks pass.
        r.Ticks(5);
        EXPECT_FALSE(r.C().AllClientsReady);
        Ready(r, 1);
        Ready(r, 1);  // a repeated ready is harmless
        r.Tick();
        EXPECT_TRUE(r.C().AllClientsReady);
    });
    // Five ticks pass with player 0 alone, and the sixth is the first to find both ready.
    EXPECT_EQ(run->TickOf(AllReady), 6);
    EXPECT_EQ(run->Count(AllReady), 1);
}

TEST(BattleController, CountdownStartsTheBattleOneTickAfterReachingZero) {
    auto run = Twice({}, [](BattleRun& r) {
        Ready(r, 0);
        Ready(r, 1);
        r.Tick();  // tick 1: all ready; the countdown starts on the next tick
        EXPECT_TRUE(r.C().AllClientsReady);
        EXPECT_EQ(r.C().WaitingTimer, FixedPoint::FromInt(3));
        r.Ticks(96);  // 3 s counted down to exactly zero
        EXPECT_EQ(r.C().WaitingTimer, FixedPoint::Zero);
        EXPECT_EQ(r.C().State, BattleState::Waiting);
        // Tick 98 starts the battle and tick 99 is the first one the battle timer counts, which is
        // why it reads one tick below.
        r.Ticks(2);
    });
    EXPECT_EQ(run->TickOf(AllReady), 1);
    EXPECT_EQ(run->TickOf(Started), 98);
    EXPECT_EQ(run->Count(Started), 1);
    EXPECT_EQ(run->C().State, BattleState::Running);
    EXPECT_EQ(run->C().BattleTimer, Ticks(1)) << "the timer counts from the tick after the start";
    EXPECT_EQ(run->C().TotalBattleTime, 4);
    EXPECT_EQ(run->C().BattleResultInfo.IdWinner, -1);
    EXPECT_EQ(run->C().SquadSpawnType, SquadSpawnType::NearBuilding);
    EXPECT_EQ(run->G().BattleMode, BattleMode::WinPoints);
    EXPECT_TRUE(run->Enabled(SystemId::WinPointsBattleModeSystem));
    EXPECT_TRUE(run->Enabled(SystemId::LimitedHandSystem));
    EXPECT_FALSE(run->Enabled(SystemId::EndlessHandSystem));
    EXPECT_FALSE(run->Enabled(SystemId::FlagCaptureBattleModeSystem));
    EXPECT_FALSE(run->Enabled(SystemId::TutorialSystem));
}

TEST(BattleController, ZeroCountdownStartsOnTheTickAfterAllAreReady) {
    auto run = Twice(With(2, 0), [](BattleRun& r) {
        Ready(r, 0);
        Ready(r, 1);
        r.Ticks(3);
    });
    EXPECT_EQ(run->TickOf(AllReady), 1);
    // The start comes at tick 2 plus the countdown: 2 + 0 here, 2 + 96 = 98 with the usual 3 s.
    EXPECT_EQ(run->TickOf(Started), 2);
}

TEST(BattleController, PredictedFramesNeverStartOrTimeTheBattle) {
    auto run = Twice(With(2, 0), [](BattleRun& r) {
        Ready(r, 0);
        Ready(r, 1);
        r.Ticks(50, false);
        EXPECT_EQ(r.C().State, BattleState::Waiting);
        EXPECT_FALSE(r.C().AllClientsReady);
        EXPECT_TRUE(r.events.empty());
        // The ready marks set before the predicted ticks are still there: the first verified tick
        // finds both players ready, the second starts the battle.
        r.Ticks(2);
        EXPECT_EQ(r.C().State, BattleState::Running);
        r.Ticks(10, false);
    });
    EXPECT_EQ(run->C().BattleTimer, FixedPoint::Zero) << "predicted frames leave the battle timer alone";
    // 50 predicted, 2 verified and 10 more predicted ticks: the clock counts all 62, while the
    // battle timer moves on verified ticks alone.
    EXPECT_EQ(run->C().Time, Ticks(62));
}

TEST(BattleController, SecondStartIsIgnored) {
    auto run = Twice({}, [](BattleRun& r) {
        StartBattle(r);
        r.Ticks(10);
        // If this start were accepted, the timer would no longer read 10 ticks or a second start
        // event would be seen.
        r.frame.Signals().Raise(&ISignalStartBattle::StartBattle);
    });
    EXPECT_EQ(run->C().BattleTimer, Ticks(10));
    EXPECT_EQ(run->Count(Started), 1);
}

// ---- modes and hands ----

TEST(BattleController, ActivatesTheModeAndHandOfTheSettings) {
    // Two modes can share one system, as FlagCapture and KingOfTheHill do, so each case names the
    // system it expects.
    struct Case {
        BattleMode mode;
        HandSystemType hand;
        SystemId modeSystem;
        SystemId handSystem;
    };
    const Case cases[] = {
        {BattleMode::FlagCapture, HandSystemType::Limited, SystemId::FlagCaptureBattleModeSystem, SystemId::LimitedHandSystem},
        {BattleMode::KingOfTheHill, HandSystemType::Endless, SystemId::FlagCaptureBattleModeSystem, SystemId::EndlessHandSystem},
        {BattleMode::FlagPoints, HandSystemType::Limited, SystemId::FlagPointsBattleModeSystem, SystemId::LimitedHandSystem},
        {BattleMode::EndlessDeck, HandSystemType::Endless, SystemId::EndlessDeckBattleModeSystem, SystemId::EndlessHandSystem},
        {BattleMode::AutoBattle, HandSystemType::Limited, SystemId::AutoBattleBattleModeSystem, SystemId::LimitedHandSystem},
    };
    // The full list of mode systems, so that the loop below checks both that the right one is on
    // and that the other four are off.
    const SystemId modes[] = {SystemId::FlagCaptureBattleModeSystem, SystemId::WinPointsBattleModeSystem,
                              SystemId::FlagPointsBattleModeSystem, SystemId::EndlessDeckBattleModeSystem,
                              SystemId::AutoBattleBattleModeSystem};
    for (const Case& c : cases) {
        BattleOptions o;
        o.mode = c.mode;
        o.hand = c.hand;
        auto run = Twice(o, [](BattleRun& r) {
            // An endless-deck battle without standing portals would end at its first tick: these
            // portals stand in for the map's, which the settings here give no health.
            SystemDisable(r.frame, SystemId::BattleObjectsSpawnSystem);
            // Each side gets a portal with health before the first tick, so neither counts as
            // having lost its own.
            for (int32_t team : {0, 1}) {
                const SimKit::EntityHandle portal = r.frame.Create();
                r.frame.Add(portal, Portal{});
                r.frame.Add(portal, Team{team, 0, SimKit::FrameBool(false)});
                Body body;
                body.CurrentHealth = SimKit::FixedPoint::FromInt(100);
                r.frame.Add(portal, body);
            }
            StartBattle(r);
        });
        for (SystemId m : modes) EXPECT_EQ(run->Enabled(m), m == c.modeSystem) << static_cast<int>(c.mode);
        EXPECT_TRUE(run->Enabled(c.handSystem));
        EXPECT_EQ(run->G().BattleMode, c.mode);
        EXPECT_FALSE(run->Enabled(SystemId::WinPointsDeterminingWinnerSystem));
    }
}

TEST(BattleController, TutorialBattleStartsTheTutorial) {
    BattleOptions o = With(1);
    o.tutorial = true;
    auto run = Twice(o, [](BattleRun& r) {
        // The tutorial system is off until the battle starts, so its state after the run is the
        // result of the start.
        EXPECT_FALSE(r.Enabled(SystemId::TutorialSystem));
        StartBattle(r);
    });
    // Without tutorial settings there is no step: the tutorial starts and finishes in the same tick.
    EXPECT_FALSE(run->Enabled(SystemId::TutorialSystem));
    EXPECT_TRUE(run->frame.GetSingletonEntity<Tutorial>().IsNone()) << "the tutorial entity is destroyed";
    // With one player, slot 1 is given to the computer.
    EXPECT_EQ(run->C().players.Get(1), PlayerState::Bot);
}

// ---- speed ----

TEST(BattleController, SpeedScalesTheTickForASinglePlayer) {
    auto run = Twice(With(1), [](BattleRun& r) {
        StartBattle(r);
        // The speed changes the tick length inside the signal, so DeltaTime can be checked before
        // the next tick.
        Speed(r, BattleSpeed::X2);
        EXPECT_EQ(r.frame.DeltaTime(), FixedPoint::FromRaw(2 * TickRaw));
        // Differences are taken from here because the waiting time has already moved the clock at
        // normal speed.
        const FixedPoint time = r.C().Time;
        const FixedPoint timer = r.C().BattleTimer;
        r.Ticks(10);
        EXPECT_EQ(r.C().Time - time, Ticks(20)) << "with X2 every tick advances twice the clock";
        EXPECT_EQ(r.C().BattleTimer - timer, Ticks(20));
        Speed(r, BattleSpeed::X3);
        EXPECT_EQ(r.C().Speed, BattleSpeed::X3);
        EXPECT_EQ(r.frame.DeltaTime(), FixedPoint::FromRaw(3 * TickRaw));
        // As a factor on the tick length, 0 would stop the clock and -4 would turn it back, so X3
        // has to stay.
        Speed(r, static_cast<BattleSpeed>(0));  // not a speed: refused
        Speed(r, static_cast<BattleSpeed>(-4));
        EXPECT_EQ(r.frame.DeltaTime(), FixedPoint::FromRaw(3 * TickRaw));
        r.Ticks(5);
        End(r, BattleFinishType::Points, 0);
        r.Tick();
    });
    EXPECT_EQ(run->C().players.Get(1), PlayerState::Bot) << "slot 1 is the computer";
    EXPECT_EQ(run->C().Speed, BattleSpeed::Normal) << "the end returns to normal speed";
    EXPECT_EQ(run->frame.DeltaTime(), FixedPoint::FromRaw(TickRaw));
}

TEST(BattleController, FasterSpeedsAreForOnePlayerOnly) {
    auto run = Twice({}, [](BattleRun& r) {
        // Refused while waiting; the same kind of request after the start is refused because there
        // are two players.
        Speed(r, BattleSpeed::X2);  // not running yet
        EXPECT_EQ(r.C().Speed, BattleSpeed::Normal);
        StartBattle(r);
        Speed(r, BattleSpeed::X3);
        EXPECT_EQ(r.C().Speed, BattleSpeed::Normal);
        // Normal speed changes nothing with two players, and the four ticks after it count once
        // each.
        Speed(r, BattleSpeed::Normal);
        r.Ticks(4);
    });
    EXPECT_EQ(run->C().Speed, BattleSpeed::Normal);
    EXPECT_EQ(run->frame.DeltaTime(), FixedPoint::FromRaw(TickRaw));
    EXPECT_EQ(run->C().BattleTimer, Ticks(4));
}

TEST(BattleController, EndKeepsTheSpeedWhenTheComputerPlaysThePlayer) {
    BattleOptions o = With(1);
    // The one difference from the single-player speed test, where the end sets the speed back to
    // normal.
    o.botControlsPlayer = true;
    auto run = Twice(o, [](BattleRun& r) {
        StartBattle(r);
        Speed(r, BattleSpeed::X3);
        End(r, BattleFinishType::Extermination, 1);
        r.Tick();
    });
    EXPECT_EQ(run->C().Speed, BattleSpeed::X3);
    EXPECT_EQ(run->C().BattleResultInfo.FinishType, BattleFinishType::Extermination);
}

// ---- players ----

TEST(BattleController, PlayerStatesFollowDataAndPresence) {
    auto run = Twice({}, [](BattleRun& r) {
        DataSet(r, 0);
        EXPECT_EQ(r.C().players.Get(0), PlayerState::Connected);
        DataSet(r, 9);  // no such slot: nothing happens
        // Bit p of the mask marks player p as absent, so 0b01 takes out player 0.
        r.input.notPresentMask = 0b01;
        r.Tick();
        EXPECT_EQ(r.C().players.Get(0), PlayerState::Disconnected);
        EXPECT_EQ(r.C().players.Get(1), PlayerState::None) << "only connected players are marked";
        DataSet(r, 0);  // a reconnect
        // The mask has to be cleared before the next tick, or slot 0, just connected again, would
        // be marked as disconnected once more.
        r.input.notPresentMask = 0;
        r.Tick();
    });
    EXPECT_EQ(run->C().players.Get(0), PlayerState::Connected);
    EXPECT_EQ(run->C().players.Get(1), PlayerState::None) << "a two-player battle sets up no computer";

    // Starts as Bot, so that finding None afterwards proves that a failed lookup also overwrites
    // the out parameter. Index 4 is the first one past the four slots.
    PlayerState state = PlayerState::Bot;
    EXPECT_FALSE(FrameHelper::TryGetPlayerState(run->frame, 4, state));
    EXPECT_EQ(state, PlayerState::None);
    EXPECT_FALSE(FrameHelper::UpdatePlayerState(run->frame, -1, PlayerState::Bot));
}

// The entities are laid out to tempt a wrong match: a team without an army comes first, player 1's
// army comes before player 0's, and player 0 has two. The earlier of these two must be found.
TEST(FrameHelper, FindsTheFirstArmyOfAPlayer) {
    BattleRun run;
    SimKit::Frame& f = run.frame;
    const SimKit::EntityHandle teamOnly = f.Create();
    f.Add(teamOnly, Team{0, 0, SimKit::FrameBool(false)});
    const SimKit::EntityHandle army1 = f.Create();
    f.Add(army1, Army{});
    f.Add(army1, Team{1, 0, SimKit::FrameBool(false)});
    const SimKit::EntityHandle army0 = f.Create();
    f.Add(army0, Army{});
    f.Add(army0, Team{0, 0, SimKit::FrameBool(false)});
    const SimKit::EntityHandle secondArmy0 = f.Create();
    f.Add(secondArmy0, Army{});
    f.Add(secondArmy0, Team{0, 0, SimKit::FrameBool(false)});

    SimKit::EntityHandle found;
    EXPECT_TRUE(FrameHelper::TryFindArmyOfPlayer(f, 0, found));
    EXPECT_EQ(found, army0);
    EXPECT_TRUE(FrameHelper::TryFindArmyOfPlayer(f, 1, found));
    EXPECT_EQ(found, army1);
    // found still holds army1 from the lookup before, so the failed search has to reset it.
    EXPECT_FALSE(FrameHelper::TryFindArmyOfPlayer(f, 2, found));
    EXPECT_TRUE(found.IsNone());
}

// ---- pause and resume ----

TEST(BattlePause, StopsAndRestartsTheFixedSetOfSystems) {
    Twice({}, [](BattleRun& r) {
        StartBattle(r);
        r.Ticks(3);
        // A copy of the whole frame, used later both as the rollback target and as the set of
        // systems that the resume has to restore.
        const SimKit::Frame beforePause = r.frame;
        const FixedPoint time = r.C().Time;
        const FixedPoint timer = r.C().BattleTimer;
        Pause(r);
        EXPECT_TRUE(r.G().IsPaused);
        EXPECT_FALSE(r.Enabled(SystemId::WinPointsBattleModeSystem));
        for (SystemId id : BattlePauseSystem::PausedSystems) EXPECT_FALSE(r.Enabled(id)) << static_cast<int>(id);
        // Counting the enabled systems also catches one that was switched by mistake and is named
        // in neither list: 109 + 2 - 18 leaves 93.
        int32_t enabled = 0;
        for (int32_t i = 0; i < BattleSystemCount; ++i) enabled += r.frame.SystemIsEnabledSelf(i) ? 1 : 0;
        // 109 at start, + the mode and the hand system at the start, - the mode and 17 at the pause.
        EXPECT_EQ(enabled, 109 + 2 - 18);
        // Of the two systems that the start switched on, the pause stops only the mode; the hand
        // system stays on.
        for (SystemId id : {SystemId::DamageSystem, SystemId::DeathSystem, SystemId::ProjectileSystem, SystemId::ShieldPerkSystem,
                            SystemId::HealAuraSystem, SystemId::BattlePauseSystem, SystemId::LimitedHandSystem}) {
            EXPECT_TRUE(r.Enabled(id)) << "keeps running: " << static_cast<int>(id);
        }
        r.Ticks(10);
        EXPECT_EQ(r.C().Time, time) << "the clock stands still";
        EXPECT_EQ(r.C().BattleTimer, timer);
        // The pause has a clock of its own: it counts the 10 ticks that the battle clock and timer
        // leave out, and the resume sets it back to zero.
        EXPECT_EQ(r.G().PauseTime, Ticks(10));

        // A rollback to before the pause restores that tick's enabled systems.
        const SimKit::Frame rolledBack = beforePause;
        // The enabled flags are stored in the frame, so a copy of the frame brings them back
        // without a resume.
        EXPECT_TRUE(rolledBack.SystemIsEnabledSelf(RuntimeIndexOf(SystemId::TimeSystem)));
        EXPECT_FALSE(Globals(rolledBack).IsPaused);

        Resume(r);
        EXPECT_FALSE(r.G().IsPaused);
        EXPECT_EQ(r.G().PauseTime, FixedPoint::Zero);
        // Comparing all bits shows that the resume switches on exactly what the pause had switched
        // off, the mode system included.
        EXPECT_EQ(r.frame.SystemBits(), beforePause.SystemBits());
        r.Ticks(2);
        EXPECT_EQ(r.C().Time, time + Ticks(2));
        EXPECT_EQ(r.C().BattleTimer, timer + Ticks(2));
    });
}

// ---- the whole road ----

// Two players get ready, the battle runs, changes speed, pauses, resumes and ends by time-out (the
// mode's end rule is played by the test: it raises the end when the timer reaches the length).
void WholeBattle(BattleRun& r) {
    StartBattle(r);
    Speed(r, BattleSpeed::X2);  // ignored with two players
    r.Ticks(20);
    Pause(r);
    r.Ticks(16);
    Resume(r);
    const FixedPoint length = FixedPoint::FromInt(r.C().TotalBattleTime);
    // The loop leaves as soon as the end has changed the state; 1000 ticks are only a limit.
    for (int32_t i = 0; i < 1000 && r.C().State == BattleState::Running; ++i) {
        r.Tick();
        // Raised between ticks, the end still belongs to the tick just run: the timer reaches 4 s
        // on tick 242, and the event carries that number.
        if (r.C().BattleTimer >= length) End(r, BattleFinishType::Time, BattleResultInfo::Draw);
    }
    // Time for a second end event to show up, if the ended battle could raise one.
    r.Ticks(40);
    End(r, BattleFinishType::Concede, 1);  // too late: the controller is off
    r.Tick();
}

TEST(BattleController, WholeBattleEndsByTimeOutWithResultAndStatistics) {
    auto run = Twice({}, WholeBattle);
    EXPECT_EQ(run->C().State, BattleState::Ended);
    EXPECT_EQ(run->C().BattleResultInfo, (BattleResultInfo{BattleFinishType::Time, 2, SimKit::FrameBool(false)}));
    ASSERT_EQ(run->ended.size(), 1u) << "raised once";
    const EventOnBattleEnded& e = run->ended[0];
    EXPECT_EQ(e.result, run->C().BattleResultInfo);
    EXPECT_EQ(e.statistics.BattleMode, BattleMode::WinPoints);
    EXPECT_EQ(e.statistics.Duration, 4);
    EXPECT_EQ(e.statistics.MapCode.ToString(), "valley");
    EXPECT_EQ(e.statistics.PointsEarnedTeam0, StatisticsProgress(0, 10)) << "no army: 0 of the target";
    // Started at 98; then 128 ticks of battle time (4 s) with 16 paused ticks between.
    EXPECT_EQ(run->TickOf(Started), 98);
    EXPECT_EQ(run->TickOf(Ended), 98 + 128 + 16);
    EXPECT_EQ(run->C().BattleTimer, FixedPoint::FromInt(4));
    EXPECT_TRUE(run->G().IsPaused);
    EXPECT_FALSE(run->Enabled(SystemId::BattleControllerSystem));
    EXPECT_FALSE(run->Enabled(SystemId::WinPointsBattleModeSystem));
    // The current time must stand still after the end, as the time system is off; five more ticks
    // prove it.
    const FixedPoint frozen = Time::GetCurrentTime(run->frame);
    run->Ticks(5);
    EXPECT_EQ(Time::GetCurrentTime(run->frame), frozen);
}

TEST(BattleController, EndOnAPredictedFrameRaisesNoEvent) {
    auto run = Twice({}, [](BattleRun& r) {
        StartBattle(r);
        // The signal is raised outside a tick, and the frame is still marked verified from the
        // last one, so the mark has to be cleared by hand first.
        r.frame.SetVerified(false);
        End(r, BattleFinishType::Points, 0);
        r.Tick(false);
    });
    // The state changes on a predicted frame as well; only the event is held back.
    EXPECT_EQ(run->C().State, BattleState::Ended);
    EXPECT_TRUE(run->ended.empty());
}

TEST(BattleStatistics, LongSceneNameIsCutNotFatal) {
    BattleOptions o;
    o.scene = std::string(40, 'm');
    SimKit::SimLog::SetEnabled(false);
    auto run = Twice(o, [](BattleRun& r) {
        StartBattle(r);
        End(r, BattleFinishType::Flags, 0);
        r.Tick();
    });
    // The log switch is shared by all tests, so it goes back on before the assertions: a failed
    // ASSERT returns at once and would leave it off.
    SimKit::SimLog::SetEnabled(true);
    ASSERT_EQ(run->ended.size(), 1u);
    // The scene name has 40 characters, and the statistics keep the first 31.
    EXPECT_EQ(run->ended[0].statistics.MapCode.ToString(), std::string(31, 'm'));
    // The end follows the start without a tick between them, so the battle timer is still zero.
    EXPECT_EQ(run->ended[0].statistics.Duration, 0);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
