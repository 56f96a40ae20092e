/*
 * Start wraps Body in an AsyncAwaitTask, and Stop cancels the token that Body's pause and the
 * check after it observe.
 */
#include "client/shell/util/AsyncAwaitLoop.h"

#include <cmath>

namespace Halvrek::Client {

// Rounding happens in milliseconds before the conversion to ticks: 0.0166 seconds gives 16.6 and
// is kept as 17 ms.
AsyncAwaitLoop::AsyncAwaitLoop(Tasks::FrameLoop& loop, std::function<void()> procedure, float updateRate)
    : frameLoop_(&loop), procedure(std::move(procedure)),
      delay(std::llround(static_cast<double>(updateRate) * 1000.0) * Wire::TimeSpan::TicksPerMillisecond) {}

AsyncAwaitLoop& AsyncAwaitLoop::Start() {
    if (loopTask) return *this;
    loopTask = std::make_unique<AsyncAwaitTask>([this](Tasks::CancellationToken token) { return Body(token); });
    loopTask->Start();
    return *this;
}

void AsyncAwaitLoop::Stop() {
    if (loopTask) loopTask->Stop();
}

Tasks::Task<void> AsyncAwaitLoop::Body(Tasks::CancellationToken token) {
    for (;;) {
        procedure();
        co_await frameLoop_->Delay(delay, Tasks::DelayType::Realtime, token);
        if (token.IsCancellationRequested()) co_return;
    }
}

} // namespace Halvrek::Client
