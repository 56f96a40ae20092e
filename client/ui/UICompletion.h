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
    // The waits take the completion by value: the coroutine holds its own copy as a parameter.
    [[nodiscard]] Tasks::Task<T> Wait(Tasks::FrameLoop& loop) const { return Await(loop, *this); }
    // Runs `first` to its end, then waits for the result.
    [[nodiscard]] Tasks::Task<T> WaitAfter(Tasks::FrameLoop& loop, Tasks::Task<void> first) const {
        return AwaitAfter(loop, std::move(first), *this);
    }

private:
    // The wait's condition holds a plain pointer (a lambda with an owning capture inside the co_await
    // expression has its capture destroyed twice by this compiler); the parameter keeps the state alive.
    static Tasks::Task<T> Await(Tasks::FrameLoop& loop, UICompletion completion) {
        const std::optional<T>* state = completion.state_.get();
        if (!state->has_value()) co_await loop.WaitUntil([state] { return state->has_value(); });
        co_return **state;
    }
    static Tasks::Task<T> AwaitAfter(Tasks::FrameLoop& loop, Tasks::Task<void> first, UICompletion completion) {
        co_await first;
        const std::optional<T>* state = completion.state_.get();
        if (!state->has_value()) co_await loop.WaitUntil([state] { return state->has_value(); });
        co_return **state;
    }

public:

private:
    std::shared_ptr<std::optional<T>> state_;
};

} // namespace Halvrek::Client::UI
