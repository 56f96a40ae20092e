/*
 * Runs one-shot actions on a clock that only Advance moves, and only forwards. Due timers fire by
 * due time, and equal times in the order they were added.
 */
#include "client/meta/FrameTimers.h"

#include <algorithm>

namespace Halvrek::Meta {

FrameTimers::TimerId FrameTimers::After(double scaledSeconds, std::function<void()> action) {
    const TimerId id = next_++;
    timers_.push_back(Timer{id, now_ + (scaledSeconds > 0 ? scaledSeconds : 0), std::move(action)});
    return id;
}

void FrameTimers::Cancel(TimerId id) {
    std::erase_if(timers_, [&](const Timer& t) { return t.id == id; });
}

bool FrameTimers::IsPending(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == id; });
}

void FrameTimers::Advance(double scaledDeltaSeconds) {
    if (scaledDeltaSeconds > 0) now_ += scaledDeltaSeconds;
    // Timers added by an action get ids from here on, so even a zero delay waits for a later
    // Advance.
    const TimerId firstNew = next_;
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& t : timers_)
        if (t.id < firstNew && t.due <= now_) due.emplace_back(t.due, t.id);
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
        const TimerId id = entry.second;
        auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == id; });
        if (it == timers_.end()) continue;  // cancelled by an earlier one
        // Taken out before the call, because the action may add or cancel timers and so invalidate
        // the iterator.
        auto action = std::move(it->action);
        timers_.erase(it);
        action();
    }
}

}  // namespace Halvrek::Meta
