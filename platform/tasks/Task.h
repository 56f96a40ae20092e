#pragma once
// An eager coroutine task on the main thread. Calling a Task-returning coroutine runs its body at
// once, up to its first suspension; co_await on the task resumes the awaiting coroutine when it
// finishes, with its result or its failure rethrown. Destroying a Task that has not finished destroys
// its coroutine frame without resuming it (its waits unregister themselves), so a routine never runs
// again once its owner has dropped it. Forget() hands the frame over to itself: it frees itself when
// done and logs a failure nobody awaited.
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/IntrusiveList.h"

namespace Halvrek::Tasks {

template <class T = void>
class Task;

namespace Detail {

// The frames handed over by Forget() that have not finished yet, per thread.
NodeList& DetachedFrames();
void ReportUnobservedFailure(const std::exception_ptr& error);
[[nodiscard]] bool IsCancellation(const std::exception_ptr& error);

struct PromiseBase {
    struct DetachedNode : ListNode {
        std::coroutine_handle<> frame;
    };

    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    DetachedNode detached;

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            PromiseBase& p = self.promise();
            if (p.detached.frame) {
                std::exception_ptr error = p.error;
                self.destroy();
                if (error) ReportUnobservedFailure(error);
                return std::noop_coroutine();
            }
            if (p.continuation) return p.continuation;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
        requires std::is_convertible_v<U&&, T>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

} // namespace Detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // False for a default-constructed or moved-from task.
    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] bool IsCompleted() const { return handle_ && handle_.done(); }
    [[nodiscard]] bool IsFaulted() const { return IsCompleted() && handle_.promise().error; }
    [[nodiscard]] bool IsCanceled() const { return IsFaulted() && Detail::IsCancellation(handle_.promise().error); }
    [[nodiscard]] bool IsCompletedSuccessfully() const { return IsCompleted() && !handle_.promise().error; }
    [[nodiscard]] std::exception_ptr Error() const { return IsCompleted() ? handle_.promise().error : nullptr; }

    // The result of a finished task (its failure rethrown); throws std::logic_error before it finishes.
    decltype(auto) GetResult() {
        if (!IsCompleted()) throw std::logic_error("task has not finished");
        return Take();
    }

    // Destroys the frame without resuming it; the task becomes invalid.
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    // Lets the task run on by itself. A failure other than a cancellation is written to the log.
    void Forget() && {
        if (!handle_) return;
        Handle h = std::exchange(handle_, {});
        if (h.done()) {
            std::exception_ptr error = h.promise().error;
            h.destroy();
            if (error) Detail::ReportUnobservedFailure(error);
            return;
        }
        h.promise().detached.frame = h;
        Detail::DetachedFrames().PushBack(&h.promise().detached);
    }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return handle.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept { handle.promise().continuation = awaiting; }
        decltype(auto) await_resume() {
            if constexpr (std::is_void_v<T>) {
                if (handle.promise().error) std::rethrow_exception(handle.promise().error);
            } else {
                if (handle.promise().error) std::rethrow_exception(handle.promise().error);
                return std::move(*handle.promise().value);
            }
        }
    };
    Awaiter operator co_await() const& { return AwaiterOrThrow(); }
    Awaiter operator co_await() const&& { return AwaiterOrThrow(); }

private:
    Awaiter AwaiterOrThrow() const {
        if (!handle_) throw std::logic_error("co_await on an empty task");
        if (handle_.promise().continuation) throw std::logic_error("a task can be awaited only once");
        return Awaiter{handle_};
    }
    decltype(auto) Take() {
        if constexpr (std::is_void_v<T>) {
            if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
        } else {
            if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
            return std::move(*handle_.promise().value);
        }
    }

    Handle handle_;
};

namespace Detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
} // namespace Detail

// A task that has already finished, with a value or without one.
inline Task<void> CompletedTask() { co_return; }
template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

// Destroys the frames of every forgotten task of this thread that is still waiting, without resuming
// them. The frame loop calls it when it shuts down, so nothing is leaked.
void DestroyDetachedTasks();
[[nodiscard]] size_t DetachedTaskCount();

} // namespace Halvrek::Tasks
