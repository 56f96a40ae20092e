#pragma once
// Calls a procedure again and again with a fixed real-time pause between calls until stopped. The first
// call happens inside Start; the pause runs from the end of one call to the start of the next. A failing
// procedure is logged and ends the loop. Only the first Start has an effect; a stopped loop stays stopped.
#include <functional>
#include <memory>

#include "client/shell/util/AsyncAwaitTask.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client {

class AsyncAwaitLoop {
public:
    // updateRate in seconds, kept to the nearest millisecond.
    AsyncAwaitLoop(Tasks::FrameLoop& loop, std::function<void()> procedure, float updateRate);
    ~AsyncAwaitLoop() { Stop(); }
    AsyncAwaitLoop(const AsyncAwaitLoop&) = delete;
    AsyncAwaitLoop& operator=(const AsyncAwaitLoop&) = delete;

    AsyncAwaitLoop& Start();
    void Stop();
    [[nodiscard]] Wire::TimeSpan Delay() const { return delay; }

private:
    Tasks::Task<void> Body(Tasks::CancellationToken token);

    Tasks::FrameLoop* frameLoop_;
    std::unique_ptr<AsyncAwaitTask> loopTask;
    std::function<void()> procedure;
    Wire::TimeSpan delay;
};

} // namespace Halvrek::Client
