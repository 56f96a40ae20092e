/*
 * Runs timed callbacks from a frame hook: StartTask stores an entry with its next run and its end,
 * and Step compares both with unscaled time each frame. An entry leaves the list when it is
 * stopped or expires.
 */
#include "client/connection/FrameBackgroundTasks.h"

#include <algorithm>

namespace Halvrek::Client::Network {

FrameBackgroundTasks::FrameBackgroundTasks(Tasks::FrameLoop& loop)
    : loop_(loop), hook_(loop.AddHook(Tasks::FrameStage::Update, [this] { Step(); })) {}

int32_t FrameBackgroundTasks::StartTask(int32_t delayMs, Callback invoke, Callback expired) {
    const double now = loop_.UnscaledTime();
    const int32_t id = nextId_++;
    // A negative delay counts as zero. The end is counted from the start, not the first run:
    // started at 10.0 with 1500 ms, a task first runs at 11.5 and expires at 190.0.
    tasks_.push_back(Entry{id, now + std::max(0, delayMs) / 1000.0, now + ExpireSeconds, std::move(invoke), std::move(expired)});
    return id;
}

void FrameBackgroundTasks::StopTask(int32_t taskId) {
    std::erase_if(tasks_, [taskId](const Entry& e) { return e.id == taskId; });
}

bool FrameBackgroundTasks::IsRunning(int32_t taskId) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [taskId](const Entry& e) { return e.id == taskId; });
}

FrameBackgroundTasks::Entry* FrameBackgroundTasks::Find(int32_t taskId) {
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [taskId](const Entry& e) { return e.id == taskId; });
    return it == tasks_.end() ? nullptr : &*it;
}

void FrameBackgroundTasks::Step() {
    // A callback may start or stop tasks: walk the ids of this moment and look each up again.
    std::vector<int32_t> ids;
    ids.reserve(tasks_.size());
    for (const Entry& e : tasks_) ids.push_back(e.id);
    const double now = loop_.UnscaledTime();
    for (const int32_t id : ids) {
        Entry* task = Find(id);
        if (!task) continue;
        if (now >= task->expiresAt) {
            // Moved out first, because StopTask destroys the entry; the callback then runs with
            // its task already gone.
            Callback expired = std::move(task->expired);
            StopTask(id);
            if (expired) expired(id);
            continue;
        }
        if (now < task->nextRun) continue;
        // Set before the call, since a callback that starts or stops tasks can leave this pointer
        // dangling.
        task->nextRun = now + RepeatSeconds;
        Callback invoke = task->invoke;  // the task may be stopped while it runs
        if (invoke) invoke(id);
    }
}

}  // namespace Halvrek::Client::Network
