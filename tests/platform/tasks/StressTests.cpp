/*
 * Puts ten thousand coroutines with mixed waits on one loop and checks that none is lost, left
 * waiting or logged as a failure. The wait kind, delay, number of rounds, cancellation and
 * ownership of a worker follow from its index, and time comes from manual clocks, so a run can be
 * repeated with the same totals. Workers report into a shared Tally, which must outlive them. One
 * test lets all of them end; the other destroys the loop while many still wait.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/log/EngineLog.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Tasks {
namespace {

using namespace std::chrono_literals;

// A worker that ends adds one to either finished or canceled, so their sum counts ended workers;
// steps counts the waits that completed.
struct Tally {
    int finished = 0;
    int canceled = 0;
    int steps = 0;
};

// Performs 1 to 5 waits and moves to the next kind of wait each round. For i = 7 that is 1 + 7 % 5
// = 3 rounds with a delay of 10 * (7 + 1) = 80 ms, going through cases 1, 2 and 3. Catching the
// cancellation makes the task end successfully either way.
Task<void> Worker(FrameLoop& loop, int i, CancellationToken token, Tally& tally) {
    try {
        const int iterations = 1 + i % 5;
        for (int it = 0; it < iterations; ++it) {
            const auto delay = std::chrono::milliseconds(10 * (i % 37 + 1));
            switch ((i + it) % 6) {
            case 0: co_await loop.Delay(delay, DelayType::DeltaTime, token); break;
            case 1: co_await loop.Delay(delay, DelayType::UnscaledDeltaTime, token); break;
            case 2: co_await loop.Delay(delay, DelayType::Realtime, token); break;
            case 3: co_await loop.NextFrame(FrameStage::Update, token); break;
            case 4: co_await loop.Yield(FrameStage::LateUpdate, token); break;
            default: {
                // When i % 11 is 0 the target is the current frame, so the condition already holds
                // and this round does not suspend.
                const int64_t until = loop.FrameCount() + i % 11;
                co_await loop.WaitUntil([&loop, until] { return loop.FrameCount() >= until; },
                                        FrameStage::EndOfFrame, token);
            }
            }
            ++tally.steps;
        }
        ++tally.finished;
    } catch (const TaskCanceledException&) {
        ++tally.canceled;
    }
}

Tally RunMixedLoad() {
    constexpr int taskCount = 10'000;
    ManualRealtimeClock realtime;
    ManualWallClock wall;
    Tally tally;
    {
        // The loop lives in an inner block, so the tally and the clocks outlive it and the tasks
        // that refer to them.
        FrameLoop loop{realtime, wall};
        std::array<std::unique_ptr<CancellationTokenSource>, 100> sources;
        for (auto& s : sources) s = std::make_unique<CancellationTokenSource>();
        std::vector<Task<void>> owned;
        for (int i = 0; i < taskCount; ++i) {
            // One worker in three gets a token it shares with others; an empty token cannot be
            // cancelled.
            CancellationToken token = i % 3 == 0 ? sources[i % 100]->Token() : CancellationToken{};
            Task<void> t = Worker(loop, i, token, tally);
            // Even workers are detached and odd ones kept, so both forms of ownership carry the
            // load.
            if (i % 2 == 0)
                std::move(t).Forget();
            else
                owned.push_back(std::move(t));
        }
        for (int frame = 1; frame <= 1000; ++frame) {
            if (frame % 100 == 0) loop.SetTimeScale(loop.TimeScale() == 1.0f ? 0.5f : 1.0f);
            for (size_t s = 0; s < sources.size(); ++s)
                if (static_cast<int>((s * 7) % 300) + 1 == frame) sources[s]->Cancel();
            realtime.Advance(16ms);
            loop.RunFrame(1.0 / 60);
        }
        // Checked while the loop is alive, because its destruction would free leftovers and hide
        // them. A thousand frames are plenty: five delays of at most 370 ms take 1.85 s, or 3.7 s
        // at half speed, against about 16 s run.
        EXPECT_EQ(loop.PendingWaitCount(), 0u);
        EXPECT_EQ(DetachedTaskCount(), 0u);
        for (auto& t : owned) EXPECT_TRUE(t.IsCompletedSuccessfully());
    }
    return tally;
}

TEST(TaskStress, TenThousandTasksWithMixedWaitsAndCancellationsAllEnd) {
    Log::ScopedLogCapture log;
    const Tally first = RunMixedLoad();
    EXPECT_EQ(first.finished + first.canceled, 10'000);
    EXPECT_GT(first.canceled, 0);
    // Two workers in three have no token and must finish, so finished ones outnumber cancelled
    // ones.
    EXPECT_GT(first.finished, first.canceled);
    EXPECT_EQ(log.Entries().size(), 0u);
    // Nothing depends on anything but the driven clocks: a second run ends the same way.
    const Tally second = RunMixedLoad();
    EXPECT_EQ(second.finished, first.finished);
    EXPECT_EQ(second.canceled, first.canceled);
    EXPECT_EQ(second.steps, first.steps);
}

TEST(TaskStress, CancellingHalfwayAndDroppingTheLoopLeavesNothingBehind) {
    ManualRealtimeClock realtime;
    ManualWallClock wall;
    Tally tally;
    CancellationTokenSource cts;
    {
        FrameLoop loop{realtime, wall};
        for (int i = 0; i < 10'000; ++i) Worker(loop, i, i % 2 ? cts.Token() : CancellationToken{}, tally).Forget();
        // Five frames cover about 83 ms and the real-time clock is not advanced at all, so many
        // workers are still waiting when the odd ones are cancelled.
        for (int frame = 0; frame < 5; ++frame) loop.RunFrame(1.0 / 60);
        cts.Cancel();
        EXPECT_GT(DetachedTaskCount(), 0u); // the uncancelled ones still wait; the loop frees them
    }
    EXPECT_EQ(DetachedTaskCount(), 0u);
    EXPECT_GE(tally.canceled, 1);
}

} // namespace
} // namespace Halvrek::Tasks
