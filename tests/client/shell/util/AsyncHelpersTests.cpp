/*
 * Drives the task handle, the repeating loop and the canvas fade by hand, on clocks and frames
 * that move only when a test moves them. RunFrame with a number feeds waits in game time, while
 * RealFrames moves the real-time clock that the repeating loop's pause follows. The fixture also
 * captures the log, because a failure inside a detached run reaches the tests only as a log entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "client/shell/util/AsyncAwaitLoop.h"
#include "client/shell/util/AsyncAwaitTask.h"
#include "client/shell/util/AsyncUtils.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client {
namespace {

using namespace std::chrono_literals;
using Log::LogLevel;
using Log::ScopedLogCapture;
using Tasks::CancellationToken;
using Tasks::FrameLoop;
using Tasks::Task;

// The clocks are declared before the loop because the loop is built from them.
struct AsyncTest : ::testing::Test {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    FrameLoop loop{realtime, wall};
    ScopedLogCapture log;

    // The clock moves first, so a pause that ends at the new time is noticed in the same frame.
    void RealFrames(int n, double seconds) {
        for (int i = 0; i < n; ++i) {
            realtime.AdvanceSeconds(seconds);
            loop.RunFrame();
        }
    }
};

TEST_F(AsyncTest, StartTwiceRunsOnceAndAFinishedRunStillCountsAsExecuting) {
    int runs = 0;
    std::vector<CancellationToken> tokens;
    AsyncAwaitTask task([&](CancellationToken token) -> Task<void> {
        ++runs;
        // The tokens are kept so that the test can look at a run's token after the run is over.
        tokens.push_back(token);
        // The returned task is already complete, so the run is over before Start returns.
        // IsExecuting can then depend only on whether Stop was called.
        return Tasks::CompletedTask();
    });
    EXPECT_FALSE(task.IsExecuting());
    EXPECT_FALSE(task.Stop()); // never started
    EXPECT_TRUE(task.Start());
    EXPECT_EQ(runs, 1); // synchronously inside Start
    EXPECT_FALSE(task.Start());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(task.IsExecuting()); // the function finished by itself; the handle was not stopped
    EXPECT_TRUE(task.Stop());
    EXPECT_FALSE(task.Stop());
    // Stop cancels the token of a run that has already finished, too.
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    EXPECT_TRUE(task.Start());
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(tokens[1].IsCancellationRequested()); // a fresh token
    EXPECT_TRUE(log.Entries().empty());
}

// The token goes into the delay itself, so cancelling ends the wait without ten seconds of frames.
Task<void> WaitLong(FrameLoop& loop, CancellationToken token) { co_await loop.Delay(10s, Tasks::DelayType::DeltaTime, token); }

// NextFrame does not get the token, so its wait ends normally. Nobody stops this task before the
// frame, so the check on the token passes and the explicit throw is what ends the run.
Task<void> ThrowCancel(FrameLoop& loop, CancellationToken token) {
    co_await loop.NextFrame();
    token.ThrowIfCancellationRequested();
    throw Tasks::OperationCanceledException();
}

// The wait puts the failure into a later frame, after Start has returned to the caller.
Task<void> Fail(FrameLoop& loop) {
    co_await loop.NextFrame();
    throw std::runtime_error("service loop broke");
}

TEST_F(AsyncTest, ACancelledWaitEndsSilentlyEveryOtherFailureIsLogged) {
    AsyncAwaitTask waiting([&](CancellationToken t) { return WaitLong(loop, t); });
    waiting.Start();
    waiting.Stop();
    AsyncAwaitTask cancelOtherwise([&](CancellationToken t) { return ThrowCancel(loop, t); });
    cancelOtherwise.Start();
    AsyncAwaitTask failing([&](CancellationToken) { return Fail(loop); });
    failing.Start();
    // One frame is enough, since both remaining runs wait for just the next one.
    loop.RunFrame(0.1);
    const auto entries = log.Entries();
    // The two entries come in the order the tasks were started, and the stopped wait adds none.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Exception);
    EXPECT_EQ(entries[0].text, "The operation was canceled."); // raised, not a cancelled wait: logged
    EXPECT_EQ(entries[1].text, "service loop broke");
    EXPECT_TRUE(failing.IsExecuting()); // a failure does not stop the handle
}

TEST_F(AsyncTest, DestroyingTheHandleNeverResumesItsRunIntoTheOwner) {
    // The run uses the service through a captured this. The task is the last member, so it is
    // destroyed first, while the counters still exist.
    struct Service {
        explicit Service(FrameLoop& loop)
            : task([this, &loop](CancellationToken t) -> Task<void> { return Loop(loop, t); }) {}
        Task<void> Loop(FrameLoop& loop, CancellationToken token) {
            for (;;) {
                try {
                    co_await loop.NextFrame(Tasks::FrameStage::Update, token);
                } catch (const Tasks::TaskCanceledException&) {
                    ++stops; // would touch freed memory if resumed by the destructor's Stop
                    throw;
                }
                ++ticks;
            }
        }
        int ticks = 0;
        int stops = 0;
        AsyncAwaitTask task;
    };
    auto service = std::make_unique<Service>(loop);
    // The first pass reaches NextFrame inside Start, so a single frame makes exactly one tick.
    service->task.Start();
    loop.RunFrame(0.1);
    EXPECT_EQ(service->ticks, 1);
    // The service goes away while its run is suspended in NextFrame.
    service.reset();
    loop.RunFrame(0.1);
    // No pending wait is left, so no later frame can resume the run into the freed service.
    EXPECT_EQ(loop.PendingWaitCount(), 0u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AsyncTest, LoopCallsAtOnceThenAfterEachPausePlusTheProcedureTime) {
    std::vector<double> callTimes;
    // The procedure moves the clock itself. The first call comes at 0 and ends at 0.25, and the
    // one-second pause then ends at 1.25.
    AsyncAwaitLoop timer(loop, [&] {
        callTimes.push_back(loop.RealtimeSinceStartup());
        realtime.AdvanceSeconds(0.25); // the procedure's own duration
    }, 1.0f);
    EXPECT_EQ(timer.Delay(), Wire::TimeSpan::FromMilliseconds(1000));
    timer.Start();
    ASSERT_EQ(callTimes.size(), 1u);
    EXPECT_DOUBLE_EQ(callTimes[0], 0.0);
    // Nineteen frames add 0.95 s, which puts the clock at 1.20, just short of the next call. The
    // twentieth brings it to 1.25.
    RealFrames(19, 0.05); // frames of 50 ms: a call each 1.25 s
    EXPECT_EQ(callTimes.size(), 1u);
    RealFrames(1, 0.05);
    ASSERT_EQ(callTimes.size(), 2u);
    EXPECT_NEAR(callTimes[1], 1.25, 1e-9);
    // The second call ran from 1.25 to 1.50, so the third is due at 2.50, again twenty frames
    // later.
    RealFrames(19, 0.05);
    EXPECT_EQ(callTimes.size(), 2u);
    RealFrames(1, 0.05);
    ASSERT_EQ(callTimes.size(), 3u);
    EXPECT_NEAR(callTimes[2], 2.5, 1e-9);
    timer.Start(); // later calls do nothing
    EXPECT_EQ(callTimes.size(), 3u);
    RealFrames(10, 0.05);
    timer.Stop(); // during the pause
    // Five more seconds would be enough for several calls if the loop were still running.
    RealFrames(100, 0.05);
    EXPECT_EQ(callTimes.size(), 3u);
    timer.Start(); // a stopped loop stays stopped
    EXPECT_EQ(callTimes.size(), 3u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AsyncTest, AProcedureFailingOnItsThirdCallIsCalledThreeTimesAndLoggedOnce) {
    int calls = 0;
    AsyncAwaitLoop timer(loop, [&] {
        // The counter goes up before the throw, so the failing call is counted.
        if (++calls == 3) throw std::runtime_error("third call failed");
    }, 0.5f);
    timer.Start();
    // Ten seconds leave room for far more than three calls with half-second pauses, so a count of
    // three shows that the failure ended the loop.
    RealFrames(100, 0.1);
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Exception);
    EXPECT_EQ(log.Entries()[0].text, "third call failed");
}

// The fade is a template over the group's type, and an alpha is enough for it.
struct CanvasGroup {
    float alpha = 0;
};

TEST_F(AsyncTest, FadeAtTheTargetCompletesAtOnceWithoutTheDelay) {
    auto group = std::make_shared<CanvasGroup>();
    group->alpha = 1;
    Task<void> fade = AsyncUtils::FadeCanvasGroup<CanvasGroup>(loop, group, 1.0f, 1.0f, 5.0f, nullptr);
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    // A group that no longer exists counts as a finished fade, not as an error.
    Task<void> absent = AsyncUtils::FadeCanvasGroup<CanvasGroup>(loop, std::weak_ptr<CanvasGroup>{}, 1.0f, 1.0f, 0, nullptr);
    EXPECT_TRUE(absent.IsCompletedSuccessfully());
}

TEST_F(AsyncTest, AOneSecondFadeReachesTheTargetAndCompletesAtTheNextEndOfFrame) {
    auto group = std::make_shared<CanvasGroup>();
    loop.RunFrame(0.1); // the fade's first step uses the current frame's delta
    Task<void> fade = AsyncUtils::FadeCanvasGroup<CanvasGroup>(loop, group, 1.0f, 1.0f, 0.0f, nullptr);
    // The first step is taken inside the call: a delta of 0.1 s over one second gives 0.1 before
    // another frame runs.
    EXPECT_FLOAT_EQ(group->alpha, 0.1f);
    int frames = 0;
    // The limit on frames keeps the test from hanging if the alpha never gets there.
    while (group->alpha < 1.0f && frames < 100) {
        loop.RunFrame(0.1);
        ++frames;
    }
    EXPECT_EQ(frames, 9); // about one second of frames in all
    EXPECT_FALSE(fade.IsCompleted());
    loop.RunFrame(0.1);
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
}

TEST_F(AsyncTest, FadeWaitsItsDelayInGameTimeAndStopsOnCancellationOrDestruction) {
    auto group = std::make_shared<CanvasGroup>();
    group->alpha = 1;
    // At half speed a frame of 0.1 s counts as 0.05 s, so the delay of 0.5 s takes ten frames.
    loop.SetTimeScale(0.5f);
    Tasks::CancellationTokenSource cts;
    cts.Cancel(); // the delay ignores the source; the steps do not run
    Task<void> cancelled = AsyncUtils::FadeCanvasGroup<CanvasGroup>(loop, group, 0.0f, 1.0f, 0.5f, &cts);
    for (int i = 0; i < 9; ++i) loop.RunFrame(0.1);
    EXPECT_FALSE(cancelled.IsCompleted()); // 0.45 s of game time
    loop.RunFrame(0.1);
    EXPECT_TRUE(cancelled.IsCompletedSuccessfully());
    // The target was 0, so an alpha still at 1 shows that no step was taken after the delay.
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    loop.SetTimeScale(1);
    // This frame makes the current delta 0.1 again. Without it, the fade's first step would use
    // the 0.05 left from half speed.
    loop.RunFrame(0.1);
    Task<void> fade = AsyncUtils::FadeCanvasGroup<CanvasGroup>(loop, group, 0.0f, 1.0f, 0.0f, nullptr);
    for (int i = 0; i < 4; ++i) loop.RunFrame(0.1);
    // One step in the call and four in the frames take 0.5 off the starting 1.
    EXPECT_NEAR(group->alpha, 0.5f, 1e-6);
    std::weak_ptr<CanvasGroup> watch = group;
    group.reset(); // destroyed halfway
    // Expiry here proves that the suspended fade holds no owning pointer to the group.
    EXPECT_TRUE(watch.expired());
    loop.RunFrame(0.1);
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
}

} // namespace
} // namespace Halvrek::Client
