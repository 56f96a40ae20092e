#pragma once
// A dispatcher whose work runs when the owning (main) thread drains it.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/rpc/IMainThreadDispatcher.h"

namespace Halvrek::Rpc {

class MainThreadQueue final : public IMainThreadDispatcher {
public:
    void Post(std::function<void()> work) override;
    // Runs what was posted before the call (work posted meanwhile waits for the next drain);
    // the number of items run.
    size_t RunPending();
    // Waits up to `timeout` for work, then runs what is there.
    size_t WaitAndRun(std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> work_;
};

}  // namespace Halvrek::Rpc
