/*
 * Drives a frame loop by hand to pin down when hooks, posted callables and awaited waits run. The
 * fixture feeds the loop a manual real-time clock and a manual wall clock, so time moves when a
 * test says so and results can be given as exact frame numbers. Tests start coroutines or register
 * hooks, run a number of frames, then compare a trace or recorded frame counts with the expected
 * order. Cancellation is covered both through the loop's waits and on the token source alone, and
 * posting is also tried from a second thread.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/EngineLog.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Tasks {
namespace {

using namespace std::chrono_literals;
using Log::LogLevel;
using Log::ScopedLogCapture;
using Wire::DateTime;
using Wire::DateTimeKind;
using Wire::TimeSpan;

// The loop is built from the two clocks and follows them when a test advances them, so they are
// declared before it and destroyed after it.
struct FrameLoopTest : ::testing::Test {
    ManualRealtimeClock realtime;
    // The three-hour offset makes local and UTC times differ, so a mix-up of the two shows: 12:00
    // UTC is 15:00 local.
    ManualWallClock wall{DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan(3, 0, 0)};
    FrameLoop loop{realtime, wall};
    std::vector<std::string> trace;

    // Passes an explicit delta, so these frames do not depend on the real-time clock.
    void Frames(int n, double delta = 0.1) {
        for (int i = 0; i < n; ++i) loop.RunFrame(delta);
    }
};

TEST_F(FrameLoopTest, StagesRunInOrderWithPostedCallablesFirst) {
    auto update = loop.AddHook(FrameStage::Update, [&] { trace.push_back("tick"); });
    auto late = loop.AddHook(FrameStage::LateUpdate, [&] { trace.push_back("late tick"); });
    auto end = loop.AddHook(FrameStage::EndOfFrame, [&] { trace.push_back("end"); });
    // Posted after all three hooks were added, yet expected first in the trace: the queue is
    // drained before the Update hooks, whatever the order of registration.
    loop.Post([&] { trace.push_back("posted"); });
    loop.RunFrame(0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"posted", "tick", "late tick", "end"}));
    trace.clear();
    // Resetting the handle takes the hook out of the loop, so the next frame's trace has no "late
    // tick".
    late.Reset();
    EXPECT_FALSE(late.Active());
    loop.RunFrame(0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"tick", "end"}));
    // Outside RunFrame there is no current stage, so the optional is empty.
    EXPECT_FALSE(loop.CurrentStage().has_value());
}

TEST_F(FrameLoopTest, AFailingHookIsLoggedAndTheOthersStillRun) {
    ScopedLogCapture log;
    auto bad = loop.AddHook(FrameStage::Update, [] { throw std::runtime_error("tick failed"); });
    auto good = loop.AddHook(FrameStage::Update, [&] { trace.push_back("good"); });
    // The handle lives outside the lambda, and its Active state keeps the adder from registering a
    // second hook in the second frame.
    FrameHook added;
    auto adder = loop.AddHook(FrameStage::Update, [&] {
        if (!added.Active()) added = loop.AddHook(FrameStage::Update, [&] { trace.push_back("added"); });
    });
    loop.RunFrame(0.1);
    EXPECT_EQ(trace, std::vector<std::string>{"good"}); // a hook added during a run starts at the next
    loop.RunFrame(0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"good", "good", "added"}));
    // The failing hook stays registered after it throws: one exception in each of the two frames
    // gives two entries.
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
}

TEST_F(FrameLoopTest, ClocksFollowTheTimeScaleAndTheInjectedClocks) {
    loop.RunFrame(0.1);
    // The count is 0 before the first frame and is 1 once that frame has run.
    EXPECT_EQ(loop.FrameCount(), 1);
    EXPECT_FLOAT_EQ(loop.DeltaTime(), 0.1f);
    loop.SetTimeScale(0.5f);
    loop.RunFrame(0.2);
    // 0.2 s at scale 0.5 gives a scaled delta of 0.1 s. The scaled total is then 0.1 + 0.1 = 0.2,
    // while the unscaled total is 0.1 + 0.2 = 0.3.
    EXPECT_FLOAT_EQ(loop.DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(loop.UnscaledDeltaTime(), 0.2f);
    EXPECT_DOUBLE_EQ(loop.Time(), 0.2);
    EXPECT_DOUBLE_EQ(loop.UnscaledTime(), 0.3);
    // A negative scale is clamped to 0, which stops scaled time instead of running it backwards.
    loop.SetTimeScale(-3);
    EXPECT_EQ(loop.TimeScale(), 0.0f);
    loop.RunFrame(0.2);
    EXPECT_EQ(loop.DeltaTime(), 0.0f);

    EXPECT_DOUBLE_EQ(loop.RealtimeSinceStartup(), 0.0); // frames with a given delta leave real time alone
    realtime.AdvanceSeconds(1.5);
    EXPECT_DOUBLE_EQ(loop.RealtimeSinceStartup(), 1.5);
    loop.SetTimeScale(1);
    // No earlier frame took its delta from the real-time clock, so this one receives the whole 1.5
    // s advanced above.
    loop.RunFrame(); // the delta of a real-time frame is the real time since the last frame
    EXPECT_FLOAT_EQ(loop.UnscaledDeltaTime(), 1.5f);

    EXPECT_EQ(loop.UtcNow(), DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(loop.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(loop.LocalNow(), DateTime(2026, 3, 1, 15, 0, 0));
    const DateTime local(2026, 3, 1, 10, 30, 0, DateTimeKind::Local);
    // A local time is shifted back by the wall clock's offset, 10:30 - 3:00 = 7:30, while a time
    // already marked as UTC comes back unchanged below.
    EXPECT_EQ(loop.ToUniversalTime(local), DateTime(2026, 3, 1, 7, 30, 0));
    EXPECT_EQ(loop.ToUniversalTime(local).Kind(), DateTimeKind::Utc);
    const DateTime utc(2026, 3, 1, 10, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(loop.ToUniversalTime(utc), utc);
}

// Records the frame before the wait, then the frame and stage number after it, so "late@1/1" means
// resumed in frame 1 during LateUpdate. The name is taken by value because the coroutine outlives
// the call that starts it; loop and trace are references and must outlive the task. The wait is a
// plain function pointer, which the captureless lambdas below convert to.
Task<void> Trace(FrameLoop& loop, std::vector<std::string>& trace, std::string name, StageAwaiter (*wait)(FrameLoop&)) {
    trace.push_back(name + "@" + std::to_string(loop.FrameCount()));
    co_await wait(loop);
    // Resuming outside a stage would leave CurrentStage empty, and value() would then throw and
    // fault the task.
    trace.push_back(name + "@" + std::to_string(loop.FrameCount()) + "/" +
                    std::to_string(static_cast<int>(loop.CurrentStage().value())));
}

TEST_F(FrameLoopTest, FrameWaitsResumeAtTheirStage) {
    std::vector<Task<void>> tasks;
    auto hook = loop.AddHook(FrameStage::Update, [&] {
        // The hook runs in each of the four frames, but the waits must start just once, from
        // inside Update of frame 1.
        if (loop.FrameCount() != 1) return;
        tasks.push_back(Trace(loop, trace, "yield", [](FrameLoop& l) { return l.Yield(); }));
        tasks.push_back(Trace(loop, trace, "late", [](FrameLoop& l) { return l.Yield(FrameStage::LateUpdate); }));
        tasks.push_back(Trace(loop, trace, "end", [](FrameLoop& l) { return l.WaitForEndOfFrame(); }));
        tasks.push_back(Trace(loop, trace, "next", [](FrameLoop& l) { return l.NextFrame(); }));
        // Unlike WaitForEndOfFrame, which still catches the end of frame 1, NextFrame skips the
        // rest of the current frame even though its stage is yet to come, so it resumes in frame
        // 2.
        tasks.push_back(Trace(loop, trace, "nextEnd", [](FrameLoop& l) { return l.NextFrame(FrameStage::EndOfFrame); }));
        // Three frames counted from frame 1 end in frame 4, which is why the test runs four
        // frames.
        tasks.push_back(Trace(loop, trace, "three", [](FrameLoop& l) { return l.DelayFrame(3); }));
    });
    Frames(4);
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "yield@1", "late@1", "end@1", "next@1", "nextEnd@1", "three@1", // started in Update of frame 1
                         "late@1/1", "end@1/2",                                           // later stages of the same frame
                         "yield@2/0", "next@2/0", "nextEnd@2/2",                          // an Update yield goes to the next frame
                         "three@4/0"}));
    for (auto& t : tasks) EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST_F(FrameLoopTest, TenYieldsFromAStartHookResumeOnTenLaterFrames) {
    std::vector<int64_t> frames;
    // The loop and the list are parameters, not captures: a coroutine keeps its parameters in its
    // frame, but captures stay in the lambda object and are lost with it.
    auto yieldTen = [](FrameLoop& l, std::vector<int64_t>& out) -> Task<void> {
        for (int i = 0; i < 10; ++i) {
            co_await l.Yield();
            out.push_back(l.FrameCount());
        }
    };
    Frames(2);
    Task<void> t = yieldTen(loop, frames); // between frames: the first yield resumes in the next frame
    // Frames 3 to 11 serve nine of the ten yields, so the task must still be waiting; frame 12
    // serves the last.
    Frames(9);
    EXPECT_FALSE(t.IsCompleted());
    Frames(1);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(frames, (std::vector<int64_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// Turns the outcome of a delay into values a test can read: the frame it resumed in, or the
// canceled flag. The exception is caught here, so the task itself completes successfully even when
// its wait is cancelled. Both outputs are references and must outlive the task.
Task<void> DelayThenMark(FrameLoop& loop, std::chrono::nanoseconds delay, DelayType type, CancellationToken token,
                         int64_t& resumedAt, bool& canceled) {
    try {
        co_await loop.Delay(delay, type, token);
        resumedAt = loop.FrameCount();
    } catch (const TaskCanceledException&) {
        canceled = true;
    }
}

TEST_F(FrameLoopTest, DelaysCountOnTheirOwnClock) {
    // The zero case starts at -1 because its expected result is frame 0; a start value of 0 would
    // hide a delay that never finished.
    int64_t scaled = 0, unscaled = 0, real = 0, zero = -1;
    bool c1 = false, c2 = false, c3 = false, c4 = false;
    loop.SetTimeScale(0.5f);
    Task<void> a = DelayThenMark(loop, 1s, DelayType::DeltaTime, {}, scaled, c1);
    Task<void> b = DelayThenMark(loop, 1s, DelayType::UnscaledDeltaTime, {}, unscaled, c2);
    Task<void> c = DelayThenMark(loop, 1s, DelayType::Realtime, {}, real, c3);
    Task<void> d = DelayThenMark(loop, 0s, DelayType::DeltaTime, {}, zero, c4);
    EXPECT_EQ(zero, 0); // a zero delay does not suspend
    for (int i = 0; i < 25; ++i) {
        // Iteration 14 runs frame 15. Until then the real-time clock has stood still, since frames
        // with a given delta do not move it, so the real-time delay cannot end earlier.
        if (i == 14) realtime.AdvanceSeconds(1.0);
        loop.RunFrame(0.1);
    }
    EXPECT_EQ(unscaled, 10); // 10 frames of 0.1 s
    // Each frame adds 0.1 * 0.5 = 0.05 s of scaled time, so 1 s takes 20 frames.
    EXPECT_EQ(scaled, 20);   // at half speed, twice as many
    EXPECT_EQ(real, 15);     // checked at the first Update after the real-time clock passed 1 s
    EXPECT_FALSE(c1 || c2 || c3 || c4);
}

TEST_F(FrameLoopTest, CancellingATokenEndsItsWaitsWithTaskCanceled) {
    CancellationTokenSource cts;
    int64_t resumed = 0;
    bool canceled = false;
    Task<void> t = DelayThenMark(loop, 5s, DelayType::DeltaTime, cts.Token(), resumed, canceled);
    Frames(3);
    EXPECT_EQ(loop.PendingWaitCount(), 1u);
    cts.Cancel(); // the waiting routine resumes inside Cancel
    EXPECT_TRUE(canceled);
    // Successful and not cancelled, because DelayThenMark catches the exception before it leaves
    // the coroutine.
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(loop.PendingWaitCount(), 0u);
    // A second Cancel has no further effect; the token simply stays cancelled for the wait started
    // next.
    cts.Cancel();

    bool canceledAtOnce = false;
    Task<void> u = DelayThenMark(loop, 5s, DelayType::DeltaTime, cts.Token(), resumed, canceledAtOnce);
    EXPECT_TRUE(canceledAtOnce); // an already cancelled token fails the wait without suspending
    EXPECT_EQ(resumed, 0);

    // This coroutine has no handler, so the cancellation escapes it and the task ends as
    // cancelled, with GetResult rethrowing it.
    auto stage = [](FrameLoop& l, CancellationToken token) -> Task<void> { co_await l.NextFrame(FrameStage::Update, token); };
    CancellationTokenSource other;
    Task<void> v = stage(loop, other.Token());
    other.Cancel();
    ASSERT_TRUE(v.IsCanceled());
    EXPECT_THROW(v.GetResult(), TaskCanceledException);
}

TEST(CancellationTokenTest, CallbacksRunOnceInOrderAndThrowIfCancelledIsNotATaskCancellation) {
    CancellationTokenSource cts;
    CancellationToken token = cts.Token();
    std::vector<int> calls;
    auto r1 = token.Register([&] { calls.push_back(1); });
    auto r2 = token.Register([&] { calls.push_back(2); });
    CancellationRegistration r3 = token.Register([&] { calls.push_back(3); });
    // Dropping the second registration before the cancellation leaves callbacks 1 and 3, which run
    // in the order they were registered.
    r2.Reset();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    cts.Cancel();
    // The callbacks were used up by the first Cancel, so the repeat adds nothing to calls.
    cts.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_TRUE(token.IsCancellationRequested());
    // Registering on a token that is already cancelled runs the callback inside Register, so no
    // callback is missed by coming late.
    auto late = token.Register([&] { calls.push_back(4); }); // at once
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
    // TaskCanceledException has its own handler, placed ahead of the one for
    // OperationCanceledException, so the test can tell a token's own check from a cancelled wait.
    try {
        token.ThrowIfCancellationRequested();
        FAIL() << "no failure";
    } catch (const TaskCanceledException&) {
        FAIL() << "a token's own check is not a cancelled wait";
    } catch (const OperationCanceledException&) {
    }
    // The token from None belongs to no source that could cancel it, so it reports both that it
    // cannot be cancelled and that it is not.
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());

    // A callback may drop a later registration while the cancellation runs.
    CancellationTokenSource second;
    // Declared before killer, whose callback captures it by reference. The killer is registered
    // first and so runs first, removing the victim before its turn; the last entry is therefore 5
    // and 6 never appears.
    CancellationRegistration victim;
    auto killer = second.Token().Register([&] { victim.Reset(); calls.push_back(5); });
    victim = second.Token().Register([&] { calls.push_back(6); });
    second.Cancel();
    EXPECT_EQ(calls.back(), 5);
}

TEST_F(FrameLoopTest, PollingWaitsCheckAtTheirStageAndPassFailuresOn) {
    int value = 0;
    auto until = [](FrameLoop& l, int& v, std::vector<std::string>& out) -> Task<void> {
        co_await l.WaitUntil([&v] { return v >= 3; });
        out.push_back("until@" + std::to_string(l.FrameCount()));
        co_await l.WaitWhile([&v] { return v < 5; }, FrameStage::LateUpdate);
        out.push_back("while@" + std::to_string(l.FrameCount()));
    };
    // The hook raises value in Update, and the expected "until@3" shows that the Update check sees
    // the new value in the same frame. Then value reaches 5 in frame 5, and the LateUpdate wait
    // ends there.
    auto hook = loop.AddHook(FrameStage::Update, [&] { ++value; });
    Task<void> t = until(loop, value, trace);
    Frames(6);
    EXPECT_EQ(trace, (std::vector<std::string>{"until@3", "while@5"}));
    EXPECT_TRUE(t.IsCompletedSuccessfully());

    auto throwing = [](FrameLoop& l, int& v) -> Task<void> {
        co_await l.WaitUntil([&v] {
            // value is 6 when this wait begins, so frame 7 passes with 7 and frame 8 throws with
            // 8. The exception is handed to the waiting coroutine, which ends faulted.
            if (v > 7) throw std::runtime_error("condition broke");
            return false;
        });
    };
    Task<void> f = throwing(loop, value);
    Frames(2);
    ASSERT_TRUE(f.IsFaulted());
    EXPECT_THROW(f.GetResult(), std::runtime_error);

    bool ready = true;
    // The lambda is a temporary that dies at the end of this statement, so the coroutine gets all
    // it needs as parameters.
    Task<void> immediate = [](FrameLoop& l, bool& r) -> Task<void> { co_await l.WaitUntil([&r] { return r; }); }(loop, ready);
    EXPECT_TRUE(immediate.IsCompleted()); // a condition already met does not suspend
}

TEST_F(FrameLoopTest, PostIsSafeFromAnotherThreadAndRunsAtTheNextUpdate) {
    std::vector<int> received;
    std::thread worker([&] {
        // The worker does no more than queue the callables; they append to the vector later, on
        // the thread that calls RunFrame, so the vector needs no lock.
        for (int i = 0; i < 100; ++i) loop.Post([&received, i] { received.push_back(i); });
    });
    // Joining first means all 100 callables are queued before the frame runs, so their count and
    // order are fixed.
    worker.join();
    EXPECT_TRUE(received.empty());
    loop.Post([&] { loop.Post([&] { received.push_back(-1); }); }); // posted while running: next frame
    loop.RunFrame(0.1);
    // Exactly 100: the outer callable has run by now, but the -1 it posted is still queued.
    ASSERT_EQ(received.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(received[i], i);
    loop.RunFrame(0.1);
    EXPECT_EQ(received.back(), -1);
}

} // namespace
} // namespace Halvrek::Tasks
