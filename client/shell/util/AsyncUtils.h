#pragma once
// An awaitable fade of a canvas group's opacity. Group is any object with a float `alpha`; it is held
// weakly, so a group destroyed during the fade is never touched.
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::AsyncUtils {

// Waits `delay` seconds of game time first (not cancellable), then moves the opacity toward `to` by
// delta / duration each frame, one step per end of frame. A cancelled fade ends normally where it is.
template <class Group>
Tasks::Task<void> FadeCanvasGroup(Tasks::FrameLoop& loop, std::weak_ptr<Group> canvasGroup, float to, float duration,
                                  float delay, const Tasks::CancellationTokenSource* cancellation) {
    auto group = canvasGroup.lock();
    if (!group) co_return;
    float progress = 0;
    const float origin = group->alpha;
    if (origin == to) co_return;
    group.reset(); // not kept alive across waits
    if (delay != 0) co_await loop.DelayMilliseconds(static_cast<int64_t>(delay * 1000.0f), Tasks::DelayType::DeltaTime);
    auto cancelled = [cancellation] { return cancellation && cancellation->IsCancellationRequested(); };
    while (progress < 1 && !cancelled() && !canvasGroup.expired()) {
        progress = std::min(1.0f, progress + loop.DeltaTime() / duration);
        group = canvasGroup.lock();
        if (!group) co_return;
        group->alpha = origin + (to - origin) * std::clamp(progress, 0.0f, 1.0f);
        group.reset();
        co_await loop.WaitForEndOfFrame();
    }
}

} // namespace Halvrek::Client::AsyncUtils
