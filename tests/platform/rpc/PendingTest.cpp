// The main-thread awaitable and the queue that carries transport results to the main thread.
#include <gtest/gtest.h>

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/rpc/MainThreadQueue.h"
#include "platform/rpc/Pending.h"

namespace Halvrek::Rpc {
namespace {

// The least coroutine type that can await: it starts at once and is never awaited itself.
struct Detached {
    // Neither end suspends, so the body runs inside the call up to its first wait, and the frame
    // frees itself when the body ends.
    struct promise_type {
        Detached get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        // AddOne handles only std::runtime_error; another exception type ends the test process
        // here instead of vanishing.
        void unhandled_exception() { std::terminate(); }
    };
};

// The frame keeps out and failed as references across the suspension, so the caller's variables
// must live until p completes. Taking p by value gives the frame its own handle.
Detached AddOne(Pending<int> p, int& out, bool& failed) {
    try {
        // co_await binds tighter than +, so this is (co_await p) + 1: 41 gives 42. A failure is
        // rethrown here and skips the assignment.
        out = co_await p + 1;
    } catch (const std::runtime_error&) {
        failed = true;
    }
}

TEST(PendingTest, ContinuationsRunAtCompletionOrAtOnceWhenAlreadyComplete) {
    Promise<int> promise;
    auto pending = promise.GetPending();
    std::vector<int> seen;
    pending.Then([&](const Pending<int>& p) { seen.push_back(p.Get()); });
    EXPECT_TRUE(seen.empty());
    EXPECT_THROW((void)pending.Get(), std::logic_error);
    promise.SetValue(7);
    promise.SetValue(8);  // a second completion is ignored
    // The state is complete, so this runs inside Then and adds 7 * 10 = 70, which also shows that
    // the 8 left no trace.
    pending.Then([&](const Pending<int>& p) { seen.push_back(p.Get() * 10); });
    EXPECT_EQ(seen, (std::vector<int>{7, 70}));
}

TEST(PendingTest, ACoroutineResumesWithTheValueOrTheFailure) {
    Promise<int> ok;
    Promise<int> bad;
    int out = 0;
    bool failed = false;
    AddOne(ok.GetPending(), out, failed);
    AddOne(bad.GetPending(), out, failed);
    EXPECT_EQ(out, 0);
    ok.SetValue(41);
    EXPECT_EQ(out, 42);
    bad.Fail(std::runtime_error("lost"));
    EXPECT_TRUE(failed);
}

TEST(PendingTest, APromiseDroppedWithoutCompletingFreesWhatItsContinuationsHold) {
    auto held = std::make_shared<int>(1);
    {
        Promise<int> promise;
        // The temporary Pending dies with this statement, yet the lambda's copy of held lives on
        // with the promise: two owners until the block ends.
        promise.GetPending().Then([held](const Pending<int>&) {});
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1);
}

TEST(MainThreadQueueTest, WorkPostedFromOtherThreadsRunsOnTheDrainingThreadInOrder) {
    MainThreadQueue queue;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            queue.Post([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    worker.join();
    EXPECT_TRUE(order.empty());  // nothing runs until the main thread drains
    EXPECT_EQ(queue.RunPending(), 3u);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (const auto& t : threads) EXPECT_EQ(t, std::this_thread::get_id());
    // Work posted while draining waits for the next drain.
    queue.Post([&] { queue.Post([&] { order.push_back(9); }); });
    // Only the outer item is counted; the one it posted stays queued.
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(order.size(), 3u);
    // The inner item is already waiting, so it runs within this call.
    EXPECT_EQ(queue.WaitAndRun(std::chrono::milliseconds(1)), 1u);
    EXPECT_EQ(order.back(), 9);
}

}  // namespace
}  // namespace Halvrek::Rpc
