/*
 * Specifies the life of a Task: it runs at once up to its first suspension, resumes from the loop,
 * and ends with a result, a failure or a cancellation that GetResult or co_await passes on. Small
 * coroutines at file level supply these outcomes, and the tests step frames to see when they
 * occur. The lifetime tests vary who frees a coroutine that is still waiting: its owning Task, or
 * the loop once it has been forgotten. The counters they use are declared outside the loop's block
 * because the coroutines hold references to them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/EngineLog.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Tasks {
namespace {

using Log::LogLevel;
using Log::ScopedLogCapture;

struct Fixture : ::testing::Test {
    ManualRealtimeClock realtime;
    ManualWallClock wall;
    FrameLoop loop{realtime, wall};
};

Task<int> AddAfterFrame(FrameLoop& loop, std::vector<std::string>& trace, int a, int b) {
    trace.push_back("before");
    co_await loop.NextFrame();
    trace.push_back("after");
    co_return a + b;
}

Task<int> Fails(FrameLoop& loop) {
    co_await loop.NextFrame();
    throw std::runtime_error("broken pipe");
}

// Awaits two tasks in turn. The failure of the first arrives as an ordinary exception at the
// co_await, so it can be caught and the coroutine can go on to the second.
Task<std::string> Outer(FrameLoop& loop, std::vector<std::string>& trace) {
    try {
        co_await Fails(loop);
    } catch (const std::runtime_error& e) {
        trace.push_back(std::string("caught ") + e.what());
    }
    const int sum = co_await AddAfterFrame(loop, trace, 2, 3);
    co_return std::to_string(sum);
}

TEST_F(Fixture, TaskRunsSynchronouslyToItsFirstSuspensionAndResumesOnTheLoop) {
    std::vector<std::string> trace;
    Task<int> t = AddAfterFrame(loop, trace, 1, 2);
    EXPECT_EQ(trace, std::vector<std::string>{"before"});
    EXPECT_FALSE(t.IsCompleted());
    // Asking for the result too early throws instead of blocking; on one thread, waiting here
    // would keep the frame from ever running.
    EXPECT_THROW(t.GetResult(), std::logic_error);
    loop.RunFrame(0.1);
    ASSERT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(t.GetResult(), 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after"}));
}

TEST_F(Fixture, FailuresPropagateThroughCoAwait) {
    std::vector<std::string> trace;
    Task<std::string> t = Outer(loop, trace);
    loop.RunFrame(0.1); // Fails resumes and throws; Outer catches and starts the addition
    EXPECT_EQ(trace, (std::vector<std::string>{"caught broken pipe", "before"}));
    EXPECT_FALSE(t.IsCompleted());
    // The addition began its NextFrame wait during the first frame, so it takes a second one to
    // finish with 2 + 3.
    loop.RunFrame(0.1);
    EXPECT_EQ(t.GetResult(), "5");

    Task<int> failed = Fails(loop);
    loop.RunFrame(0.1);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(failed.IsCanceled());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
}

Task<void> ThrowsAtOnce() {
    throw std::invalid_argument("bad argument");
    // Not reached, but it makes the function a coroutine. Without it the exception would leave the
    // call itself instead of being stored in the task.
    co_return;
}

TEST_F(Fixture, AFailureBeforeTheFirstSuspensionCompletesTheTaskFaulted) {
    Task<void> t = ThrowsAtOnce();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_THROW(t.GetResult(), std::invalid_argument);
    EXPECT_TRUE(FromResult(7).IsCompletedSuccessfully());
}

// Ends in one of three ways: cancelled during the wait, finished quietly when cancelOnly is set,
// or failed after the wait.
Task<void> WaitThenFail(FrameLoop& loop, CancellationToken token, bool cancelOnly) {
    co_await loop.NextFrame(FrameStage::Update, token);
    if (cancelOnly) co_return;
    throw std::runtime_error("lost connection");
}

TEST_F(Fixture, ForgottenTasksLogTheirFailuresButNotTheirCancellations) {
    ScopedLogCapture log;
    WaitThenFail(loop, {}, false).Forget();
    CancellationTokenSource cts;
    WaitThenFail(loop, cts.Token(), true).Forget();
    // The count takes no loop argument and covers both detached tasks, each of which leaves it on
    // ending.
    EXPECT_EQ(DetachedTaskCount(), 2u);
    cts.Cancel(); // the second ends with a cancellation: silent
    EXPECT_EQ(DetachedTaskCount(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
    loop.RunFrame(0.1);
    EXPECT_EQ(DetachedTaskCount(), 0u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Exception);
    EXPECT_EQ(log.Entries()[0].text, "lost connection");

    // Forget must report a failure that is already stored, as there is no later completion to
    // trigger the log. That makes two entries: "lost connection" and "bad argument".
    ThrowsAtOnce().Forget(); // already failed when forgotten
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
}

Task<void> CountFrames(FrameLoop& loop, int& counter) {
    for (;;) {
        co_await loop.NextFrame();
        ++counter;
    }
}

TEST(TaskLifetime, DestroyingATaskDestroysItsFrameWithoutResumingIt) {
    ManualRealtimeClock realtime;
    ManualWallClock wall;
    FrameLoop loop{realtime, wall};
    int counter = 0;
    {
        Task<void> t = CountFrames(loop, counter);
        loop.RunFrame(0.1);
        loop.RunFrame(0.1);
        EXPECT_EQ(counter, 2);
        EXPECT_EQ(loop.PendingWaitCount(), 1u);
    }
    // Destroying the task also withdrew its wait, so the next frame has nothing to resume and the
    // counter stays at 2.
    EXPECT_EQ(loop.PendingWaitCount(), 0u);
    loop.RunFrame(0.1);
    EXPECT_EQ(counter, 2);
}

TEST(TaskLifetime, TheLoopFreesForgottenTasksThatStillWaitWhenItEnds) {
    int counter = 0;
    {
        ManualRealtimeClock realtime;
        ManualWallClock wall;
        FrameLoop loop{realtime, wall};
        CountFrames(loop, counter).Forget();
        loop.RunFrame(0.1);
        EXPECT_EQ(DetachedTaskCount(), 1u);
    }
    EXPECT_EQ(DetachedTaskCount(), 0u); // and the leak checker sees no frame left
    EXPECT_EQ(counter, 1);
}

// A loop made and dropped while another runs (a world built aside) leaves the running loop's forgotten
// tasks alone, even the one that made it; the last loop to end frees them.
Task<void> BuildAsideEachFrame(FrameLoop& loop, int& counter) {
    for (;;) {
        co_await loop.NextFrame();
        { FrameLoop aside; }
        // Reached only if this coroutine survived the destruction of the loop it made in its own
        // body.
        ++counter;
    }
}

TEST(TaskLifetime, AShortLivedLoopLeavesTheForgottenTasksOfTheLoopThatOutlivesIt) {
    int counter = 0;
    {
        ManualRealtimeClock realtime;
        ManualWallClock wall;
        FrameLoop loop{realtime, wall};
        BuildAsideEachFrame(loop, counter).Forget();
        CountFrames(loop, counter).Forget();
        loop.RunFrame(0.1);
        loop.RunFrame(0.1);
        EXPECT_EQ(DetachedTaskCount(), 2u);
        // Two tasks each counted in two frames. Had the inner loop freed detached tasks on ending,
        // the count would have stopped short.
        EXPECT_EQ(counter, 4);
    }
    EXPECT_EQ(DetachedTaskCount(), 0u);
}

TEST(TaskLifetime, AnOwnedTaskOutlivingTheLoopIsNotResumedByALaterCancellation) {
    CancellationTokenSource cts;
    // Declared outside the block so that it outlives the loop it waits on, and after the source so
    // that it is destroyed first.
    Task<void> t;
    {
        ManualRealtimeClock realtime;
        ManualWallClock wall;
        FrameLoop loop{realtime, wall};
        t = WaitThenFail(loop, cts.Token(), true);
    }
    // The loop has gone and its wait with it, so this Cancel finds nothing to resume and the task
    // stays incomplete.
    cts.Cancel();
    EXPECT_FALSE(t.IsCompleted());
}

TEST(TaskAwait, AwaitingAnEmptyTaskOrATaskTwiceFails) {
    auto awaitEmpty = []() -> Task<void> {
        Task<int> empty;
        co_await empty;
    };
    // The error is raised inside the awaiting coroutine, so it is stored in that task and surfaces
    // at GetResult, not at the call.
    EXPECT_THROW(awaitEmpty().GetResult(), std::logic_error);

    ManualRealtimeClock realtime;
    ManualWallClock wall;
    FrameLoop loop{realtime, wall};
    std::vector<std::string> trace;
    Task<int> shared = AddAfterFrame(loop, trace, 1, 1);
    // Takes the task by reference so that two coroutines can try to await the same one.
    auto awaitIt = [](Task<int>& t) -> Task<int> { co_return co_await t; };
    Task<int> first = awaitIt(shared);
    Task<int> second = awaitIt(shared);
    // The second awaiter fails at once, before any frame runs, and does not disturb the first,
    // which still gets 1 + 1 = 2.
    EXPECT_THROW(second.GetResult(), std::logic_error);
    loop.RunFrame(0.1);
    EXPECT_EQ(first.GetResult(), 2);
}

} // namespace
} // namespace Halvrek::Tasks
