#pragma once
// Runs the command executor inside the application scope: starts its send loop and its signal
// subscriptions once the scope is built, moves its timers on every frame, replays the saved commands
// on a restored model, empties its queue on a soft restart, and stops it when the scope ends.
#include <vector>

#include "platform/di/Lifecycle.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Meta {
class SignalCommandsExecutioner;
class FrameTimers;
} // namespace Halvrek::Meta

namespace Halvrek::Client {

class ExecutorHost final : public DI::IInitializable, public DI::ITickable, public DI::IDisposable {
public:
    ExecutorHost(Meta::SignalCommandsExecutioner& executor, Meta::FrameTimers& timers, Signals::SignalHub& hub,
                 Tasks::FrameLoop& loop)
        : executor_(&executor), timers_(&timers), hub_(&hub), loop_(&loop) {}
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    Meta::SignalCommandsExecutioner* executor_;
    Meta::FrameTimers* timers_;
    Signals::SignalHub* hub_;
    Tasks::FrameLoop* loop_;
    std::vector<Signals::SignalSubscription> subscriptions_;
    bool running_ = false;
};

} // namespace Halvrek::Client
