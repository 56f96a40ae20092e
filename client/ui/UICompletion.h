#pragma once
// A one-shot answer that a screen gives and its opener awaits on the main thread. The first result
// counts; later ones change nothing. The waiter resumes at the frame's next Update check.
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::UI {

struct NoValue {};

template <class T = NoValue>
class UICompletion {
public:
    UICompletion() : state_(std::make_shared<std::optional<T>>()) {}
    // True for the result that counted.
    bool TrySetResult(T value) {
        if (state_->has_value()) return false;
        state_->emplace(std::move(value));
        return true;
    }
    [[nodiscard]] bool IsCompleted() const { return state_->has_value(); }
    [[nodiscard]] Tasks::Task<T> Wait(Tasks::FrameLoop& loop) const {
        auto state = state_;
        if (!state->has_value()) co_await loop.WaitUntil([state] { return state->has_value(); });
        co_return **state;
    }

private:
    std::shared_ptr<std::optional<T>> state_;
};

} // namespace Halvrek::Client::UI
