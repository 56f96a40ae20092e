/*
 * Checks that a StepRoutines holder ties coroutines and scheduled calls to its own lifetime. Tasks
 * handed to Start and callables handed to Schedule advance as the test runs frames, and they end
 * by finishing, being stopped or cancelled, or when the holder is destroyed. The Owner type puts a
 * holder among the data its routine writes, which makes the order of destruction matter. Failures
 * and cancellations are told apart through a captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/EngineLog.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Tasks {
namespace {

using namespace std::chrono_literals;
using Log::LogLevel;
using Log::ScopedLogCapture;

// An owner whose routines write into its own members; the holder is one of those members.
struct Owner {
    explicit Owner(FrameLoop& loop, int& destroyed) : routines(loop), destroyed(destroyed) {}
    ~Owner() { ++destroyed; }

    // Runs without an end and writes through this, so nothing but stopping it or destroying the
    // holder keeps it from touching the owner again.
    Task<void> Blink() {
        for (;;) {
            co_await routines.Loop().NextFrame();
            ++blinks;
            name += "!";
        }
    }

    int blinks = 0;
    std::string name = "owner";
    // Declared after blinks and name so that it is destroyed before them: the routines are gone
    // while the members they write still exist. Moving it above them would break that.
    StepRoutines routines;
    int& destroyed;
};

struct StepRoutinesTest : ::testing::Test {
    ManualRealtimeClock realtime;
    ManualWallClock wall;
    FrameLoop loop{realtime, wall};
};

TEST_F(StepRoutinesTest, ARoutineNeverResumesIntoADestroyedOwner) {
    int destroyed = 0;
    auto owner = std::make_unique<Owner>(loop, destroyed);
    owner->routines.Start(owner->Blink());
    int scheduledRuns = 0;
    // Captures a raw pointer to the owner, which is valid only as long as the holder drops the
    // call when the owner dies.
    owner->routines.Schedule(1s, [&scheduledRuns, o = owner.get()] { scheduledRuns += o->blinks; });
    loop.RunFrame(0.1);
    loop.RunFrame(0.1);
    EXPECT_EQ(owner->blinks, 2);
    owner.reset();
    EXPECT_EQ(destroyed, 1);
    // Both waits are gone from the loop: the one inside Blink and the one-second scheduled call,
    // which had reached just 0.2 s.
    EXPECT_EQ(loop.PendingWaitCount(), 0u);
    // Twenty frames of 0.1 s make 2 s, well past the moment the call would have been due.
    for (int i = 0; i < 20; ++i) loop.RunFrame(0.1); // the sanitizers catch any touch of the dead owner
    EXPECT_EQ(scheduledRuns, 0);
}

TEST_F(StepRoutinesTest, StoppedRoutinesEndAndFinishedOnesAreDropped) {
    int destroyed = 0;
    Owner owner(loop, destroyed);
    auto id = owner.routines.Start(owner.Blink());
    auto once = [](FrameLoop& l, int& n) -> Task<void> {
        co_await l.NextFrame();
        ++n;
    };
    int ran = 0;
    auto shortId = owner.routines.Start(once(loop, ran));
    EXPECT_EQ(owner.routines.RunningCount(), 2u);
    loop.RunFrame(0.1);
    EXPECT_EQ(ran, 1);
    // A routine that finishes is dropped without a Stop, so its id no longer counts as running.
    EXPECT_FALSE(owner.routines.IsRunning(shortId));
    EXPECT_EQ(owner.routines.RunningCount(), 1u);
    EXPECT_TRUE(owner.routines.Stop(id));
    // Stop reports whether it ended something; the id is no longer running after the first call,
    // so the repeat returns false.
    EXPECT_FALSE(owner.routines.Stop(id));
    loop.RunFrame(0.1);
    // Blink counted the first frame and was stopped before the second.
    EXPECT_EQ(owner.blinks, 1);
    EXPECT_EQ(owner.routines.RunningCount(), 0u);
}

TEST_F(StepRoutinesTest, RoutineFailuresAreLoggedAndCancellationsAreNot) {
    ScopedLogCapture log;
    StepRoutines routines(loop);
    auto fail = [](FrameLoop& l) -> Task<void> {
        co_await l.NextFrame();
        throw std::runtime_error("routine broke");
    };
    CancellationTokenSource cts;
    auto wait = [](FrameLoop& l, CancellationToken t) -> Task<void> { co_await l.Delay(10s, DelayType::DeltaTime, t); };
    routines.Start(fail(loop));
    routines.Start(wait(loop, cts.Token()));
    // Ends the waiting routine before any frame runs. The single log entry expected below must
    // then come from the failing one, and both have left the holder.
    cts.Cancel();
    loop.RunFrame(0.1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Exception);
    EXPECT_EQ(log.Entries()[0].text, "routine broke");
    EXPECT_EQ(routines.RunningCount(), 0u);
}

TEST_F(StepRoutinesTest, ScheduledCallsRunOnceOnTheirClockUnlessCancelled) {
    StepRoutines routines(loop);
    std::vector<std::string> calls;
    loop.SetTimeScale(0.5f);
    // Half speed gives 0.05 s of scaled time per frame, so one second takes 20 frames; the
    // unscaled call needs 10. It therefore comes first in the list although it was scheduled
    // second.
    ScheduledCall scaled = routines.Schedule(1s, [&] { calls.push_back("scaled@" + std::to_string(loop.FrameCount())); });
    ScheduledCall unscaled = routines.Schedule(1s, [&] { calls.push_back("unscaled@" + std::to_string(loop.FrameCount())); },
                                               DelayType::UnscaledDeltaTime);
    ScheduledCall cancelled = routines.Schedule(1s, [&] { calls.push_back("cancelled"); });
    EXPECT_TRUE(cancelled.Pending());
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.Pending());
    for (int i = 0; i < 30; ++i) loop.RunFrame(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"unscaled@10", "scaled@20"}));
    EXPECT_FALSE(scaled.Pending());
    EXPECT_FALSE(unscaled.Pending());
    EXPECT_EQ(routines.RunningCount(), 0u);
    // A default handle refers to no call: it is not pending, and cancelling it does nothing.
    ScheduledCall none;
    EXPECT_FALSE(none.Pending());
    none.Cancel();
}

} // namespace
} // namespace Halvrek::Tasks
