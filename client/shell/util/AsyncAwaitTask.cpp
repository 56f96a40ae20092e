#include "client/shell/util/AsyncAwaitTask.h"

#include "platform/log/EngineLog.h"

namespace Halvrek::Client {

AsyncAwaitTask::~AsyncAwaitTask() {
    runs_.clear();
    Stop();
}

Tasks::Task<void> AsyncAwaitTask::Run(Function function, Tasks::CancellationToken token) {
    try {
        co_await function(token);
    } catch (const Tasks::TaskCanceledException&) {
        // A cancelled wait: the run was stopped.
    } catch (...) {
        Halvrek::Log::EngineLog::Exception(std::current_exception());
    }
}

bool AsyncAwaitTask::Start() {
    if (IsExecuting()) return false;
    std::erase_if(runs_, [](const Tasks::Task<void>& run) { return run.IsCompleted(); });
    // A run still suspended keeps its token working after its source is replaced.
    cancellationTokenSource = std::make_unique<Tasks::CancellationTokenSource>();
    Tasks::Task<void> run = Run(function, cancellationTokenSource->Token());
    if (!run.IsCompleted()) runs_.push_back(std::move(run));
    return true;
}

bool AsyncAwaitTask::Stop() {
    if (!IsExecuting()) return false;
    cancellationTokenSource->Cancel();
    return true;
}

} // namespace Halvrek::Client
