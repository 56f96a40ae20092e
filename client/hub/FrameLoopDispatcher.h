#pragma once
// The transport hands its results to the main thread through the client's frame loop: what it posts
// runs at the start of the next Update.
#include <functional>

#include "platform/rpc/IMainThreadDispatcher.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::SharedLogic::Hub {

class FrameLoopDispatcher final : public Rpc::IMainThreadDispatcher {
public:
    explicit FrameLoopDispatcher(Tasks::FrameLoop& loop) : loop_(loop) {}
    void Post(std::function<void()> work) override { loop_.Post(std::move(work)); }

private:
    Tasks::FrameLoop& loop_;
};

}  // namespace Halvrek::SharedLogic::Hub
