// The cost of one frame of the main-thread loop with 10,000 pending tasks, next to an empty frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace {

using namespace Halvrek::Tasks;
using namespace std::chrono_literals;

// Times RunFrame while 10,000 coroutines wait on one loop, in three patterns: all asleep, all
// resumed in each frame, and a mix of stages and delays. RunWith creates the tasks untimed through
// the factory it is given, steps the clock and loop together, and reports the pending waits before
// it drops the tasks.
Task<void> Sleeper(FrameLoop& loop, CancellationToken token) { co_await loop.Delay(std::chrono::hours(1), DelayType::DeltaTime, token); }

Task<void> EveryFrame(FrameLoop& loop, CancellationToken token) {
    for (;;) co_await loop.NextFrame(FrameStage::Update, token);
}

// i never changes within a task, so each task stays on one branch and a quarter of them use each
// kind of wait. Delays lie between 5 and 54 ms: i = 4 waits 9 ms, less than one frame, while i =
// 99 waits 54 ms, which takes four steps of 16 ms.
Task<void> Mixed(FrameLoop& loop, int i, CancellationToken token) {
    for (;;) {
        switch (i % 4) {
        case 0: co_await loop.Delay(std::chrono::milliseconds(5 + i % 50), DelayType::DeltaTime, token); break;
        case 1: co_await loop.Yield(FrameStage::LateUpdate, token); break;
        case 2: co_await loop.WaitForEndOfFrame(token); break;
        default: co_await loop.Delay(std::chrono::milliseconds(5 + i % 50), DelayType::Realtime, token); break;
        }
    }
}

void BM_EmptyFrame(benchmark::State& state) {
    ManualRealtimeClock realtime;
    ManualWallClock wall;
    FrameLoop loop{realtime, wall};
    for (auto _ : state) loop.RunFrame(1.0 / 60);
}
BENCHMARK(BM_EmptyFrame);

template <class Make>
void RunWith(benchmark::State& state, Make make) {
    ManualRealtimeClock realtime;
    ManualWallClock wall;
    FrameLoop loop{realtime, wall};
    CancellationTokenSource cts;
    std::vector<Task<void>> tasks;
    tasks.reserve(10'000);
    for (int i = 0; i < 10'000; ++i) tasks.push_back(make(loop, i, cts.Token()));
    for (auto _ : state) {
        // The realtime clock moves only by hand. Without this step the Realtime delays in Mixed
        // would not come due.
        realtime.Advance(16ms);
        loop.RunFrame(1.0 / 60);
    }
    // Read before the tasks are cleared, while their waits still stand.
    state.counters["pending"] = static_cast<double>(loop.PendingWaitCount());
    tasks.clear();
}

void BM_FrameWith10kSleepingTasks(benchmark::State& state) {
    RunWith(state, [](FrameLoop& l, int, CancellationToken t) { return Sleeper(l, t); });
}
BENCHMARK(BM_FrameWith10kSleepingTasks);

void BM_FrameWith10kTasksResumingEveryFrame(benchmark::State& state) {
    RunWith(state, [](FrameLoop& l, int, CancellationToken t) { return EveryFrame(l, t); });
}
BENCHMARK(BM_FrameWith10kTasksResumingEveryFrame);

void BM_FrameWith10kMixedTasks(benchmark::State& state) {
    RunWith(state, [](FrameLoop& l, int i, CancellationToken t) { return Mixed(l, i, t); });
}
BENCHMARK(BM_FrameWith10kMixedTasks);

} // namespace
