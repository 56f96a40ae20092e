/*
 * Collects work from any thread under a mutex and runs it in batches on the thread that drains it.
 */
#include "platform/rpc/MainThreadQueue.h"

namespace Halvrek::Rpc {

void MainThreadQueue::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    posted_.notify_all();
}

size_t MainThreadQueue::RunPending() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch lets work run without the lock, so it may itself call Post.
        batch.swap(work_);
    }
    for (auto& w : batch) w();
    return batch.size();
}

size_t MainThreadQueue::WaitAndRun(std::chrono::milliseconds timeout) {
    {
        std::unique_lock lock(mutex_);
        posted_.wait_for(lock, timeout, [&] { return !work_.empty(); });
    }
    return RunPending();
}

}  // namespace Halvrek::Rpc
