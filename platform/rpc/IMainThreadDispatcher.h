#pragma once
// Where a transport hands its results: work posted from any thread runs later on the main thread,
// in the order posted. The frame loop drains it once per frame.
#include <functional>
#include <memory>

namespace Halvrek::Rpc {

// A dispatcher made by std::make_shared can be kept alive by the work it carries (a stream holds its own).
class IMainThreadDispatcher : public std::enable_shared_from_this<IMainThreadDispatcher> {
public:
    virtual ~IMainThreadDispatcher() = default;
    // Thread-safe; never runs the work inside the call.
    virtual void Post(std::function<void()> work) = 0;
};

}  // namespace Halvrek::Rpc
