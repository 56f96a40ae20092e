#pragma once
// Where a transport hands its results: work posted from any thread runs later on the main thread,
// in the order posted. The frame loop drains it once per frame.
#include <functional>

namespace Halvrek::Rpc {

class IMainThreadDispatcher {
public:
    virtual ~IMainThreadDispatcher() = default;
    // Thread-safe; never runs the work inside the call.
    virtual void Post(std::function<void()> work) = 0;
};

}  // namespace Halvrek::Rpc
