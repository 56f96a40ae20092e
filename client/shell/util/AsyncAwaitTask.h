#pragma once
// A start/stop handle around one cancellable asynchronous function, for a service's long-running loop.
// Start runs the function with a fresh token, synchronously up to its first suspension, and does not
// wait for it. A run that ends in a cancelled wait ends silently; every other failure (a cancellation
// raised any other way included) is written to the log as an exception entry; none reaches the caller.
// The handle tells whether it was started and not yet stopped, not whether the function still runs.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client {

class AsyncAwaitTask {
public:
    using Function = std::function<Tasks::Task<void>(Tasks::CancellationToken)>;

    explicit AsyncAwaitTask(Function function) : function(std::move(function)) {}
    // Stops, after dropping the runs without resuming them: no run ever resumes into a dead owner.
    ~AsyncAwaitTask();
    AsyncAwaitTask(const AsyncAwaitTask&) = delete;
    AsyncAwaitTask& operator=(const AsyncAwaitTask&) = delete;

    bool Start();
    bool Stop();
    [[nodiscard]] bool IsExecuting() const {
        return cancellationTokenSource && !cancellationTokenSource->IsCancellationRequested();
    }

private:
    static Tasks::Task<void> Run(Function function, Tasks::CancellationToken token);

    Function function;
    std::unique_ptr<Tasks::CancellationTokenSource> cancellationTokenSource;
    std::vector<Tasks::Task<void>> runs_;
};

} // namespace Halvrek::Client
