/*
 * Keeps the per-thread list of forgotten coroutine frames, which Task::Forget fills and a
 * finishing frame leaves by destroying itself, and sorts cancellations from failures worth
 * logging.
 */
#include "platform/tasks/Task.h"

#include "platform/log/EngineLog.h"

namespace Halvrek::Tasks {

namespace Detail {

NodeList& DetachedFrames() {
    thread_local NodeList frames;
    return frames;
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        // Rethrowing is the standard way to learn the type held by an exception_ptr.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ReportUnobservedFailure(const std::exception_ptr& error) {
    if (IsCancellation(error)) return;
    Log::EngineLog::Exception(error);
}

} // namespace Detail

void DestroyDetachedTasks() {
    // Each node is unlinked before its frame, which contains it, is destroyed; tasks forgotten by
    // destructors meanwhile are drained too.
    auto& frames = Detail::DetachedFrames();
    while (auto* node = static_cast<Detail::PromiseBase::DetachedNode*>(frames.PopFront())) node->frame.destroy();
}

size_t DetachedTaskCount() {
    size_t n = 0;
    Detail::DetachedFrames().ForEach([&](Detail::ListNode*) { ++n; });
    return n;
}

} // namespace Halvrek::Tasks
